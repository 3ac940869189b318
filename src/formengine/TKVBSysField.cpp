#include "formengine/TKVBSysField.h"

#include "formengine/TKVBForm.h"

#include <ctime>

namespace {

std::string Now(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &local));
}

} // namespace

TKVBSysField::TKVBSysField() {
    AutoSize = true;
    Color = clWhite;
    Transparent = true;
    Caption = placeholder();
}

const PropertyList& TKVBSysField::Properties() const {
    static const PropertyList list =
        Concat(TKVBLabel::Properties(),
               {
                   Published<TKVBSysField>(
                       "DataType", [](const TKVBSysField& c) { return FromEnum(c.DataType()); },
                       [](TKVBSysField& c, const PropertyValue& v) {
                           c.setDataType(ToEnum<TKVBSysDataType>(v));
                       }),
               });
    return list;
}

void TKVBSysField::Loaded() {
    Caption = placeholder();
}

void TKVBSysField::setDataType(TKVBSysDataType type) {
    dataType_ = type;
    Caption = placeholder();
}

bool TKVBSysField::NextValue() {
    ++counter_;
    return false;
}

std::string TKVBSysField::placeholder() const {
    switch (dataType_) {
    case TKVBSysDataType::kvb_Time:
        return "#hh:mm:ss#";
    case TKVBSysDataType::kvb_Date:
        return "#tt.mm.jjjj#";
    case TKVBSysDataType::kvb_DateTime:
        return "#tt.mm.jjjj hh:mm:ss#";
    case TKVBSysDataType::kvb_PageNum:
        return "#Page#";
    case TKVBSysDataType::kvb_Counter:
        return "#Counter#";
    case TKVBSysDataType::kvb_Count:
        return "#Count#";
    case TKVBSysDataType::kvb_FormName:
        break;
    }
    return "#" + (placed() ? Owner().Name() : std::string()) + "#";
}

std::string TKVBSysField::PrintText() const {
    switch (dataType_) {
    case TKVBSysDataType::kvb_Time:
        return Now("%H:%M:%S");
    case TKVBSysDataType::kvb_Date:
        return Now("%d-%m-%Y");
    case TKVBSysDataType::kvb_DateTime:
        return Now("%d-%m-%Y %H:%M:%S");
    case TKVBSysDataType::kvb_PageNum:
        return std::to_string(Owner().PagesOutput);
    case TKVBSysDataType::kvb_Counter:
        return std::to_string(counter_ + 1);
    case TKVBSysDataType::kvb_Count:
        return "E";
    case TKVBSysDataType::kvb_FormName:
        break;
    }
    return Owner().Name();
}
