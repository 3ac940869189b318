#include "formengine/TKVBBand.h"

#include "formengine/ComponentError.h"
#include "formengine/TKVBForm.h"

const PropertyList& TKVBBand::Properties() const {
    static const PropertyList list =
        Concat(Concat(TKVBComponent::Properties(),
                      {
                          AlwaysStored(Published("Width", &TKVBBand::Width)),
                          AlwaysStored(Published("Height", &TKVBBand::Height)),
                          Published("Align", &TKVBBand::Align),
                          Published("AltColor", &TKVBBand::AltColor),
                          Published("BandType", &TKVBBand::BandType),
                          Published("ClipMode", &TKVBBand::ClipMode),
                          Published("Color", &TKVBBand::Color),
                          Published("Enabled", &TKVBBand::Enabled),
                      }),
               Concat(FontProperties<TKVBBand>(),
                      {
                          Published("Ruler", &TKVBBand::Ruler),
                          Published("SecondBandResize", &TKVBBand::SecondBandResize),
                      }));
    return list;
}

void TKVBBand::PlaceIn(TKVBComponent* container) {
    if (container)
        throw ComponentError("This component must be placed on a TForm.");
    TKVBComponent::PlaceIn(container);
    takeParentFont();
}

const TKVBFont& TKVBBand::parentsFont() const {
    return Owner().Font;
}
