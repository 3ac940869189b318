#include "pages/FieldCaptions.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBLabel.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The position number of a field's name: p9 and p6a give "9" and "6".
std::string numberOf(const std::string& name) {
    std::string digits;
    for (std::size_t i = 1; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]));
         ++i)
        digits += name[i];
    return digits;
}

// The label that starts with the position number ("9. "), nearest to the field.
std::string positionCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& field,
                            const std::string& number) {
    const std::string prefix = number + ".";
    std::string best;
    long bestDistance = LONG_MAX;
    for (const TKVBLabel* label : labels) {
        const std::string text = trimmed(label->Caption);
        if (text.compare(0, prefix.size(), prefix) != 0 ||
            (text.size() > prefix.size() && text[prefix.size()] != ' '))
            continue;
        const SheetRect r = label->SheetBounds();
        const long dx = r.left - field.left;
        const long dy = r.top - field.top;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = text;
        }
    }
    return best;
}

// The option written beside a check box: the label just right of it, with the lines under it
// that begin at the same left edge.
std::string optionCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& box) {
    const TKVBLabel* first = nullptr;
    for (const TKVBLabel* label : labels) {
        const SheetRect r = label->SheetBounds();
        const int gap = r.left - (box.left + box.width);
        const bool level = r.top < box.top + box.height + 4 && r.top + r.height > box.top - 14;
        if (gap >= 0 && gap <= 24 && level && (!first || r.top < first->SheetBounds().top))
            first = label;
    }
    if (!first)
        return {};
    std::string text = trimmed(first->Caption);
    SheetRect line = first->SheetBounds();
    for (bool more = true; more;) {
        more = false;
        for (const TKVBLabel* label : labels) {
            const SheetRect r = label->SheetBounds();
            if (r.left == line.left && r.top > line.top && r.top <= line.top + line.height + 3) {
                text += " " + trimmed(label->Caption);
                line = r;
                more = true;
                break;
            }
        }
    }
    return text;
}

bool bareNumber(const std::string& text) {
    const std::string digits = text.substr(0, text.find_last_not_of('.') + 1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

// Lines that go together: the labels whose tops are in order, each at most a line below the
// one before, joined by blanks.
std::string joined(std::vector<const TKVBLabel*> lines) {
    std::ranges::sort(lines, {}, [](const TKVBLabel* label) { return label->SheetBounds().top; });
    std::string text;
    for (const TKVBLabel* line : lines)
        text += (text.empty() ? "" : " ") + trimmed(line->Caption);
    return text;
}

// The lines that follow each other, from the lowest one up: a note further above the row (PIT/O
// part D's note over its first row) is no part of the row's text.
std::vector<const TKVBLabel*> adjoining(std::vector<const TKVBLabel*> lines) {
    std::ranges::sort(lines, std::ranges::greater{},
                      [](const TKVBLabel* label) { return label->SheetBounds().top; });
    std::vector<const TKVBLabel*> kept;
    for (const TKVBLabel* line : lines) {
        if (!kept.empty() && kept.back()->SheetBounds().top - line->SheetBounds().top > 14)
            break;
        kept.push_back(line);
    }
    return kept;
}

bool inRowOf(const SheetRect& r, const SheetRect& field) {
    const int middle = r.top + r.height / 2;
    return middle >= field.top - 55 && middle <= field.top + field.height + 2;
}

// The row's text, at the far left of the row; its further lines may be indented.
std::string rowCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& field) {
    const TKVBLabel* row = nullptr;
    for (const TKVBLabel* label : labels) {
        const SheetRect r = label->SheetBounds();
        if (inRowOf(r, field) && r.left + r.width <= field.left &&
            !bareNumber(trimmed(label->Caption)) && !trimmed(label->Caption).empty() &&
            (!row || r.left < row->SheetBounds().left))
            row = label;
    }
    std::vector<const TKVBLabel*> lines;
    for (const TKVBLabel* label : labels)
        if (row && label->SheetBounds().left >= row->SheetBounds().left &&
            label->SheetBounds().left <= row->SheetBounds().left + 15 &&
            inRowOf(label->SheetBounds(), field))
            lines.push_back(label);
    return joined(adjoining(std::move(lines)));
}

// Units and column letters under a heading say nothing of the column.
bool columnNote(const std::string& text) {
    return text.empty() || bareNumber(text) || text == "zł" || text == "zł, gr" ||
           (text.size() == 1 && std::islower(static_cast<unsigned char>(text[0])));
}

// The column's heading above the box: the nearest label over its middle, with the lines just
// above it ("Zaliczka pobrana" / "przez płatnika").
std::string columnCaption(const std::vector<TKVBLabel*>& labels, const SheetRect& field) {
    auto overColumn = [&field](const SheetRect& r) {
        const int centre = r.left + r.width / 2;
        return r.top < field.top && centre >= field.left && centre < field.left + field.width;
    };
    const TKVBLabel* nearest = nullptr;
    for (const TKVBLabel* label : labels)
        if (overColumn(label->SheetBounds()) && !columnNote(trimmed(label->Caption)) &&
            (!nearest || label->SheetBounds().top > nearest->SheetBounds().top))
            nearest = label;
    if (!nearest)
        return {};
    std::vector<const TKVBLabel*> lines{nearest};
    for (int top = nearest->SheetBounds().top; true;) {
        const TKVBLabel* above = nullptr;
        for (const TKVBLabel* label : labels) {
            const SheetRect r = label->SheetBounds();
            if (overColumn(r) && r.top < top && r.top >= top - 13 &&
                !columnNote(trimmed(label->Caption)))
                above = label;
        }
        if (!above)
            break;
        lines.push_back(above);
        top = above->SheetBounds().top;
    }
    return joined(lines);
}

} // namespace

FieldNames FieldCaption(const TKVBForm& form, const TKVBEditField& field) {
    const auto labels = form.ComponentsOf<TKVBLabel>();
    const SheetRect bounds = field.SheetBounds();
    const std::string number = numberOf(field.Name());
    FieldNames names;
    names.name = number.empty() ? std::string() : positionCaption(labels, bounds, number);
    if (names.name.empty() || bareNumber(names.name)) {
        // A box of a grid: a column for each person names the row; other columns name the box,
        // and the row describes it.
        const std::string row = rowCaption(labels, bounds);
        const std::string column = columnCaption(labels, bounds);
        const bool person = column == "podatnik" || column == "małżonek";
        std::string name = person ? row + " (" + column + ")" : column;
        if (name.empty() || name == " ()")
            name = row;
        names.name = name.empty() ? "poz. " + number : number + ". " + name;
        if (!person && !column.empty())
            names.description = row;
    }
    if (field.kind() == FieldKind::CheckBox)
        if (const std::string option = optionCaption(labels, bounds); !option.empty())
            names.name += ": " + option;
    return names;
}
