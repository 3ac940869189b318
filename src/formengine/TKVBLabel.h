#pragma once

#include "formengine/FontOwner.h"
#include "formengine/TKVBControl.h"

// A text of the sheet.
class TKVBLabel : public TKVBControl, public FontOwner {
public:
    std::string_view ClassName() const override { return "TKVBLabel"; }
    const PropertyList& Properties() const override;
    std::string PrintText() const override { return Caption; }

    // Degrees of text rotation, kept within 0 to 359.
    int Escapement() const { return escapement_; }
    void setEscapement(int degrees);

    std::string Caption;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AutoSize = true;
    bool Transparent = true;
    bool WordWrap = false;
    TColor Color = clWindow;
    bool Enabled = true;

protected:
    void PlaceIn(TKVBComponent* container) override;
    const TKVBFont& parentsFont() const override;

private:
    int escapement_ = 0;
};
