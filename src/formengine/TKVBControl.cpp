#include "formengine/TKVBControl.h"

#include "formengine/ComponentError.h"
#include "formengine/TKVBBand.h"

const PropertyList& TKVBControl::Properties() const {
    static const PropertyList list = Concat(
        TKVBComponent::Properties(), {
                                         AlwaysStored(Published("Width", &TKVBControl::Width)),
                                         AlwaysStored(Published("Height", &TKVBControl::Height)),
                                         Published("Cursor", &TKVBControl::Cursor),
                                         Published("Hint", &TKVBControl::Hint),
                                         Published("Layout", &TKVBControl::Layout),
                                         Published("visible", &TKVBControl::visible),
                                     });
    return list;
}

TKVBBand& TKVBControl::Parent() const {
    return static_cast<TKVBBand&>(*Container());
}

SheetRect TKVBControl::SheetBounds() const {
    const TKVBBand& band = Parent();
    return {band.Left + Left, band.Top + Top, Width, Height};
}

void TKVBControl::PlaceIn(TKVBComponent* container) {
    auto* band = dynamic_cast<TKVBBand*>(container);
    if (!band)
        throw ComponentError("This component must be placed on a TKVBBand.");
    TKVBComponent::PlaceIn(container);
    band->controls_.push_back(this);
}
