#include "formengine/FontMapping.h"

#include "formengine/KVBColors.h"
#include "text/TextForms.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 3> kTwins = {{
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans"},
}};

// A positive height is the character cell (ascent + descent), not the em.
double EmFromCellHeight(const QFont& font, int cellHeight) {
    QFont probe = font;
    probe.setPixelSize(1000);
    const QFontMetricsF metrics(probe);
    return cellHeight * 1000.0 / (metrics.ascent() + metrics.descent());
}

} // namespace

QString FontFamily(std::string_view name) {
    for (const auto& [face, twin] : kTwins)
        if (SameText(face, name))
            return QString::fromLatin1(twin);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void InstallFontSubstitutes() {
    for (const auto& [face, twin] : kTwins)
        QFont::insertSubstitution(QString::fromLatin1(face.data(), qsizetype(face.size())),
                                  QString::fromLatin1(twin));
}

QFont DeviceFont(const TKVBFont& font, double scaleY) {
    QFont q(FontFamily(font.Name));
    q.setBold(font.Style.fsBold);
    q.setItalic(font.Style.fsItalic);
    q.setUnderline(font.Style.fsUnderline);
    q.setStrikeOut(font.Style.fsStrikeOut);
    // The sheets' widths are those of text set without kerning.
    q.setKerning(false);
    const double em = font.Height < 0   ? -font.Height
                      : font.Height > 0 ? EmFromCellHeight(q, font.Height)
                                        : -TKVBFont{}.Height; // 0: the default size
    q.setPixelSize(std::max(1, int(std::lround(em * scaleY))));
    return q;
}

QColor ToQColor(TColor color) {
    return QColor::fromRgb(ColorToRGB(color));
}
