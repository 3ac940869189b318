#pragma once

#include "formengine/TKVBComponent.h"

class TKVBBand;

// Base of every drawn control; it lies on a TKVBBand.
class TKVBControl : public TKVBComponent {
public:
    const PropertyList& Properties() const override;

    TKVBBand& Parent() const;
    // The control's place on the sheet: its band's place plus its own.
    SheetRect SheetBounds() const;

    // The value model of printing: go to the next value row; true when there is one to print.
    virtual bool NextValue() { return false; }
    // The text printed for the control.
    virtual std::string PrintText() const { return {}; }

    int Width = 65;
    int Height = 17;
    bool visible = true;
    TTextLayout Layout = TTextLayout::tlTop;
    TCursor Cursor = crDefault;
    std::string Hint;

protected:
    void PlaceIn(TKVBComponent* container) override;
};
