#pragma once

#include "formengine/TKVBComponent.h"

class TKVBBand;
class TKVBField;

// Ties a group band, its header and its footer to a data field.
class TKVBDetailLink : public TKVBComponent {
public:
    std::string_view ClassName() const override { return "TKVBDetailLink"; }
    const PropertyList& Properties() const override;

    TKVBBand* GroupBand() const { return groupBand_; }
    // The band points back to the link.
    void setGroupBand(TKVBBand* band);

    TKVBBand* GroupHeader = nullptr;
    TKVBBand* GroupFooter = nullptr;
    TKVBField* DataSource = nullptr;

private:
    TKVBBand* groupBand_ = nullptr;
};
