#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The value types of the TKVB components' published properties. Enumerations keep the order
// of their names in the page descriptions; EnumNames gives those names.

template <class E> struct EnumNames;

enum class TKVBBandType {
    kvb_Title,
    kvb_PageHeader,
    kvb_DetailHeader,
    kvb_Detail,
    kvb_DetailFooter,
    kvb_PageFooter,
    kvb_ReportFooter,
    kvb_NewPage,
    kvb_GroupHeader,
    kvb_GroupFooter
};
template <> struct EnumNames<TKVBBandType> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"kvb_Title", "kvb_PageHeader", "kvb_DetailHeader", "kvb_Detail", "kvb_DetailFooter",
         "kvb_PageFooter", "kvb_ReportFooter", "kvb_NewPage", "kvb_GroupHeader",
         "kvb_GroupFooter"});
};

// The captions of the band types in the designer.
constexpr std::array<std::string_view, 10> BandTypeCaptions = {
    "Title",      "PageHeader",   "DetailHeader", "Detail",      "DetailFooter",
    "PageFooter", "ReportFooter", "New Page",     "GroupHeader", "GroupFooter"};

enum class TKVBSysDataType {
    kvb_Time,
    kvb_Date,
    kvb_DateTime,
    kvb_PageNum,
    kvb_Counter,
    kvb_Count,
    kvb_FormName
};
template <> struct EnumNames<TKVBSysDataType> {
    static constexpr auto names =
        std::to_array<std::string_view>({"kvb_Time", "kvb_Date", "kvb_DateTime", "kvb_PageNum",
                                         "kvb_Counter", "kvb_Count", "kvb_FormName"});
};

enum class TKVBRulerType {
    kvb_none,
    kvb_cmH,
    kvb_cmHV,
    kvb_cmV,
    kvb_5mmH,
    kvb_5mmHV,
    kvb_5mmV,
    kvb_mmHV,
    kvb_mmV,
    kvb_mmH
};
template <> struct EnumNames<TKVBRulerType> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"kvb_none", "kvb_cmH", "kvb_cmHV", "kvb_cmV", "kvb_5mmH", "kvb_5mmHV", "kvb_5mmV",
         "kvb_mmHV", "kvb_mmV", "kvb_mmH"});
};

enum class TKVBShapeType {
    stRectangle,
    stSquare,
    stRoundRect,
    stRoundSquare,
    stEllipse,
    stCircle,
    stLineH,
    stLineW
};
template <> struct EnumNames<TKVBShapeType> {
    static constexpr auto names =
        std::to_array<std::string_view>({"stRectangle", "stSquare", "stRoundRect", "stRoundSquare",
                                         "stEllipse", "stCircle", "stLineH", "stLineW"});
};

enum class TClipMode { cm_Clip, cm_Expand, cm_Overwrite };
template <> struct EnumNames<TClipMode> {
    static constexpr auto names =
        std::to_array<std::string_view>({"cm_Clip", "cm_Expand", "cm_Overwrite"});
};

enum class TPapersize { kvb_A4, kvb_A5, kvb_Legal, kvb_Letter };
template <> struct EnumNames<TPapersize> {
    static constexpr auto names =
        std::to_array<std::string_view>({"kvb_A4", "kvb_A5", "kvb_Legal", "kvb_Letter"});
};

enum class TPrinterOrientation { poPortrait, poLandscape };
template <> struct EnumNames<TPrinterOrientation> {
    static constexpr auto names = std::to_array<std::string_view>({"poPortrait", "poLandscape"});
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
template <> struct EnumNames<TAlignment> {
    static constexpr auto names =
        std::to_array<std::string_view>({"taLeftJustify", "taRightJustify", "taCenter"});
};

enum class TTextLayout { tlTop, tlCenter, tlBottom };
template <> struct EnumNames<TTextLayout> {
    static constexpr auto names =
        std::to_array<std::string_view>({"tlTop", "tlCenter", "tlBottom"});
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
template <> struct EnumNames<TAlign> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
template <> struct EnumNames<TPenStyle> {
    static constexpr auto names = std::to_array<std::string_view>(
        {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
};

enum class TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
template <> struct EnumNames<TBrushStyle> {
    static constexpr auto names =
        std::to_array<std::string_view>({"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                         "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
};

// A colour as the page descriptions store it: 0x00BBGGRR, or a system colour (high byte 0xFF).
enum class TColor : std::int32_t {};

constexpr TColor RGBColor(int red, int green, int blue) {
    return TColor(red | (green << 8) | (blue << 16));
}

constexpr TColor clBlack = TColor(0x000000);
constexpr TColor clSilver = TColor(0xC0C0C0);
constexpr TColor clWhite = TColor(0xFFFFFF);
constexpr TColor clAqua = TColor(0xFFFF00);
constexpr TColor clWindow = TColor(std::int32_t(0xFF000005));
constexpr TColor clWindowText = TColor(std::int32_t(0xFF000008));
constexpr TColor clBtnFace = TColor(std::int32_t(0xFF00000F));

// A mouse cursor by its number (crHandPoint is -21).
enum class TCursor : int {};
constexpr TCursor crDefault = TCursor(0);
constexpr TCursor crHandPoint = TCursor(-21);

struct TFontStyles {
    bool fsBold = false;
    bool fsItalic = false;
    bool fsUnderline = false;
    bool fsStrikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};

struct TKVBFont {
    int Charset = 1; // DEFAULT_CHARSET
    TColor Color = clWindowText;
    // Negative: the character height in pixels at 96 per inch; positive: the cell height.
    int Height = -11;
    std::string Name = "MS Sans Serif";
    TFontStyles Style;
    bool operator==(const TKVBFont&) const = default;
};

struct TKVBPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
    bool operator==(const TKVBPen&) const = default;
};

struct TKVBBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    bool operator==(const TKVBBrush&) const = default;
};

// A rectangle in sheet pixels.
struct SheetRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const SheetRect&) const = default;
};
