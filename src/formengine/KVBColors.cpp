#include "formengine/KVBColors.h"

#include "text/TextForms.h"

#include <array>

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t value; // as stored: 0x00BBGGRR, or 0xFF0000nn for system colour nn
};

constexpr std::uint32_t System(std::uint32_t index) {
    return 0xFF000000u | index;
}

constexpr std::array<NamedColor, 52> kNamedColors = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", System(0)},
    {"clBackground", System(1)},
    {"clActiveCaption", System(2)},
    {"clInactiveCaption", System(3)},
    {"clMenu", System(4)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clMenuText", System(7)},
    {"clWindowText", System(8)},
    {"clCaptionText", System(9)},
    {"clActiveBorder", System(10)},
    {"clInactiveBorder", System(11)},
    {"clAppWorkSpace", System(12)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clBtnFace", System(15)},
    {"clBtnShadow", System(16)},
    {"clGrayText", System(17)},
    {"clBtnText", System(18)},
    {"clInactiveCaptionText", System(19)},
    {"clBtnHighlight", System(20)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clInfoText", System(23)},
    {"clInfoBk", System(24)},
    {"clHotLight", System(26)},
    {"clMenuHighlight", System(29)},
    {"clMenuBar", System(30)},
}};

// The standard desktop scheme, 0xRRGGBB, by system colour number.
constexpr std::array<std::uint32_t, 31> kSystemRGB = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x434E54, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

constexpr std::uint32_t kWhite = 0xFFFFFF;

} // namespace

std::optional<TColor> ColorFromName(std::string_view name) {
    for (const auto& color : kNamedColors)
        if (SameText(color.name, name))
            return TColor(std::int32_t(color.value));
    return std::nullopt;
}

std::optional<std::string_view> ColorName(TColor color) {
    for (const auto& named : kNamedColors)
        if (TColor(std::int32_t(named.value)) == color)
            return named.name;
    return std::nullopt;
}

std::uint32_t ColorToRGB(TColor color) {
    const auto value = std::uint32_t(color);
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const auto index = value & 0xFFu;
        return index < kSystemRGB.size() ? kSystemRGB[index] : kWhite;
    }
    if (value & 0xFF000000u) // clNone, clDefault: nothing of their own, so the paper shows
        return kWhite;
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}
