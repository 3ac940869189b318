#pragma once

#include "formengine/TKVBLabel.h"

#include <vector>

// A value of the sheet. On screen it shows its Caption; printed, it shows the values put into
// its value list, one row at a time, and NoValue when it has none.
class TKVBField : public TKVBLabel {
public:
    std::string_view ClassName() const override { return "TKVBField"; }
    const PropertyList& Properties() const override;

    bool NextValue() override;
    std::string PrintText() const override;
    void FirstValue() { rowIndex_ = 0; }
    // Caption := ClearValue, no values, first row.
    void ResetValues();
    void AddValue(std::string value) { values_.push_back(std::move(value)); }
    const std::vector<std::string>& Values() const { return values_; }
    int RowIndex() const { return rowIndex_; }

    std::string NoValue;
    std::string ClearValue;

private:
    std::vector<std::string> values_;
    int rowIndex_ = 0;
};
