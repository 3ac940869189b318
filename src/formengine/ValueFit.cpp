#include "formengine/ValueFit.h"

#include "formengine/FontMapping.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBField.h"
#include "formengine/TKVBShape.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Text is measured at this many times its size, where hinting no longer rounds its widths, so
// the choice is the same on the screen, in a page picture, on paper and in the PDF.
constexpr double kProbe = 64.0;
// Room left free beside a line for the overhang of bold glyphs and the rounding of devices.
constexpr double kSlack = 2.0;

QRect RectOf(const TKVBControl& control) {
    return QRect(control.Left, control.Top, control.Width, control.Height);
}

// The font's metrics in sheet pixels.
class Measure {
public:
    explicit Measure(const TKVBFont& font)
        : metrics_(DeviceFont(font, kProbe)) {}
    double width(const QString& text) const { return metrics_.horizontalAdvance(text) / kProbe; }
    double lineHeight() const { return metrics_.height() / kProbe; }
    double lineSpacing() const { return metrics_.lineSpacing() / kProbe; }
    QString elided(const QString& text, double width) const {
        return metrics_.elidedText(text, Qt::ElideRight, width * kProbe);
    }

private:
    QFontMetricsF metrics_;
};

TKVBFont AtSize(TKVBFont font, int pixels) {
    font.Height = -pixels;
    return font;
}

int OwnSize(const TKVBFont& font) {
    return DeviceFont(font, 1.0).pixelSize();
}

// Where a value may break onto a second line: after a blank (dropped) or a hyphen (kept).
struct Split {
    QString first;
    QString second;
};

std::vector<Split> Splits(const QString& text) {
    std::vector<Split> splits;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == u' ')
            splits.push_back({text.left(i).trimmed(), text.mid(i + 1).trimmed()});
        else if (text[i] == u'-')
            splits.push_back({text.left(i + 1).trimmed(), text.mid(i + 1).trimmed()});
    }
    std::erase_if(splits, [](const Split& s) { return s.first.isEmpty() || s.second.isEmpty(); });
    return splits;
}

// The most even split whose both lines fit the width.
std::optional<Split> TwoLines(const Measure& measure, const QString& text, double width) {
    std::optional<Split> best;
    double bestWidth = 0;
    for (const Split& split : Splits(text)) {
        const double longer = std::max(measure.width(split.first), measure.width(split.second));
        if (longer <= width && (!best || longer < bestWidth)) {
            best = split;
            bestWidth = longer;
        }
    }
    return best;
}

bool TwoLinesFit(const Measure& measure, const QRect& room) {
    return measure.lineSpacing() + measure.lineHeight() <= room.height();
}

// Two lines stand with their foot at the field's foot, or lower where the box has no room
// above.
QRect TwoLineRect(const Measure& measure, const QRect& field, const QRect& room) {
    const int height = int(std::ceil(measure.lineSpacing() + measure.lineHeight()));
    const int top =
        std::max(room.top(), std::min(field.bottom() + 1 - height, room.bottom() + 1 - height));
    return QRect(room.left(), top, room.width(), room.bottom() + 1 - top);
}

// The value cut after whole characters at the smallest size, "…" marking the cut.
FittedValue Shortened(const TKVBField& field, const QString& text, const QRect& room) {
    const TKVBFont font =
        AtSize(field.Font(), std::min(OwnSize(field.Font()), kSmallestValuePixels));
    const Measure measure(font);
    const double width = room.width() - kSlack;
    const QRect own = RectOf(field);
    if (!TwoLinesFit(measure, room))
        return {measure.elided(text, width), font, own, false};
    // The first line as long as it can be, broken where the value may break if it can.
    qsizetype cut = text.size();
    while (cut > 1 && measure.width(text.left(cut)) > width)
        --cut;
    for (qsizetype i = cut; i > cut / 2; --i)
        if (text[i - 1] == u' ' || text[i - 1] == u'-') {
            cut = i;
            break;
        }
    const QString first = text.left(cut).trimmed();
    const QString second = measure.elided(text.mid(cut).trimmed(), width);
    return {first + u'\n' + second, font, TwoLineRect(measure, own, room), false};
}

} // namespace

QRect ValueRoom(const TKVBBand& band, const TKVBField& field) {
    const QRect own = RectOf(field);
    std::optional<QRect> box;
    for (const TKVBControl* control : band.Controls()) {
        const auto* shape = dynamic_cast<const TKVBShape*>(control);
        const QRect r = RectOf(*control);
        if (shape && r.width() > 1 && r.height() > 1 && r.contains(own) &&
            (!box || r.width() * r.height() < box->width() * box->height()))
            box = r;
    }
    if (!box)
        return own;
    // Inside the frame line, below every caption of the box that stands above the value.
    int top = box->top() + 1;
    for (const TKVBControl* control : band.Controls()) {
        const auto* label = dynamic_cast<const TKVBLabel*>(control);
        const QRect r = RectOf(*control);
        if (label && !dynamic_cast<const TKVBField*>(control) && box->contains(r.center()) &&
            r.left() <= own.right() && r.right() >= own.left() && r.bottom() < own.center().y())
            top = std::max(top, r.bottom() + 1);
    }
    top = std::min(top, own.top());
    const int bottom = std::max(own.bottom(), box->bottom() - 1);
    return QRect(QPoint(own.left(), top), QPoint(own.right(), bottom));
}

FittedValue FitValue(const TKVBField& field, const QString& text, const QRect& room) {
    const QRect own = RectOf(field);
    const double width = room.width() - kSlack;
    if (text.contains(u'\n') || Measure(field.Font()).width(text) <= width)
        return {text, field.Font(), own, true};
    for (int size = OwnSize(field.Font()); size >= kSmallestValuePixels; --size) {
        const TKVBFont font = AtSize(field.Font(), size);
        const Measure measure(font);
        if (measure.width(text) <= width)
            return {text, font, own, true};
        if (!TwoLinesFit(measure, room))
            continue;
        if (const auto split = TwoLines(measure, text, width))
            return {split->first + u'\n' + split->second, font, TwoLineRect(measure, own, room),
                    true};
    }
    return Shortened(field, text, room);
}

bool IsCheckBoxText(const QString& text) {
    const QString inside = text.trimmed();
    if (!inside.startsWith(u'[') || !inside.endsWith(u']') || inside.size() > 4)
        return false;
    const QString mark = inside.mid(1, inside.size() - 2).trimmed();
    return mark.isEmpty() || mark.compare(u"x", Qt::CaseInsensitive) == 0;
}
