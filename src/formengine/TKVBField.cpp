#include "formengine/TKVBField.h"

#include "formengine/TKVBForm.h"

const PropertyList& TKVBField::Properties() const {
    static const PropertyList list =
        Concat(TKVBLabel::Properties(), {
                                            Published("NoValue", &TKVBField::NoValue),
                                            Published("ClearValue", &TKVBField::ClearValue),
                                        });
    return list;
}

bool TKVBField::NextValue() {
    const int count = int(values_.size());
    if (count < 2)
        return false;
    if (rowIndex_ < count)
        ++rowIndex_;
    return rowIndex_ < count;
}

std::string TKVBField::PrintText() const {
    const int count = int(values_.size());
    if (count > 0) {
        if (rowIndex_ < count)
            return values_[rowIndex_];
        return count == 1 ? values_.front() : NoValue;
    }
    // A field named after another with trailing "_" prints what that one prints.
    const auto end = Name().find_last_not_of('_');
    if (end + 1 < Name().size()) {
        const std::string base = Name().substr(0, end == std::string::npos ? 0 : end + 1);
        if (const auto* field = dynamic_cast<const TKVBField*>(Owner().FindComponent(base)))
            return field->PrintText();
    }
    return NoValue;
}

void TKVBField::ResetValues() {
    Caption = ClearValue;
    values_.clear();
    rowIndex_ = 0;
}
