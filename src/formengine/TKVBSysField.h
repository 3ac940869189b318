#pragma once

#include "formengine/TKVBLabel.h"

// A printed time, date, page number, row counter or form name. On screen its caption is a
// placeholder that names what it prints.
class TKVBSysField : public TKVBLabel {
public:
    TKVBSysField();

    std::string_view ClassName() const override { return "TKVBSysField"; }
    const PropertyList& Properties() const override;
    void Loaded() override;

    bool NextValue() override;
    std::string PrintText() const override;
    // Back to the first row, as every rendering starts.
    void ResetCounter() { counter_ = 0; }

    TKVBSysDataType DataType() const { return dataType_; }
    void setDataType(TKVBSysDataType type);

private:
    std::string placeholder() const;

    TKVBSysDataType dataType_ = TKVBSysDataType::kvb_Time;
    int counter_ = 0;
};
