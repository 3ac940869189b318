#include "DrawnSheet.h"

#include "formengine/TKVBField.h"

namespace {

bool Holds(const SheetRect& outer, const SheetRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

} // namespace

std::vector<const TKVBLabel*> PrintedTexts(const TKVBForm& page) {
    std::vector<const TKVBLabel*> texts;
    for (const TKVBLabel* label : page.ComponentsOf<TKVBLabel>())
        if (!dynamic_cast<const TKVBField*>(label))
            texts.push_back(label);
    return texts;
}

const TKVBShape* FrameOf(const TKVBForm& page, const TKVBControl& control) {
    const TKVBShape* frame = nullptr;
    for (const TKVBShape* shape : page.ComponentsOf<TKVBShape>())
        if (Holds(shape->SheetBounds(), control.SheetBounds()) &&
            (!frame || shape->Width * shape->Height < frame->Width * frame->Height))
            frame = shape;
    return frame;
}

std::string PositionNumber(const std::string& fieldName) {
    const auto end = fieldName.find_first_not_of("0123456789", 1);
    return fieldName.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

const TKVBLabel* PositionLabelOf(const TKVBForm& page, const TKVBControl& field) {
    const TKVBShape* frame = FrameOf(page, field);
    if (!frame)
        return nullptr;
    const std::string start = PositionNumber(field.Name()) + ".";
    for (const TKVBLabel* label : PrintedTexts(page)) {
        const SheetRect at = label->SheetBounds();
        if (frame->SheetBounds().contains(at.left, at.top) && label->Caption.starts_with(start))
            return label;
    }
    return nullptr;
}

void PrintTo(const SheetRect& rect, std::ostream* out) {
    *out << rect.left << ", " << rect.top << ", " << rect.width << " × " << rect.height;
}
