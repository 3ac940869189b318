#pragma once

#include "formengine/FontOwner.h"
#include "formengine/TKVBComponent.h"

#include <vector>

class TKVBControl;
class TKVBDetailLink;

// A horizontal strip of the sheet holding drawn controls; it lies on the form.
class TKVBBand : public TKVBComponent, public FontOwner {
public:
    std::string_view ClassName() const override { return "TKVBBand"; }
    const PropertyList& Properties() const override;

    // The controls on the band, in component order.
    const std::vector<TKVBControl*>& Controls() const { return controls_; }
    TKVBDetailLink* DetailLink() const { return detailLink_; }
    SheetRect SheetBounds() const { return {Left, Top, Width, Height}; }

    int Width = 185;
    int Height = 41;
    TAlign Align = TAlign::alTop;
    TColor Color = clWhite;
    bool Enabled = true;
    TKVBBandType BandType = TKVBBandType::kvb_Title;
    bool AltColor = false;
    TKVBRulerType Ruler = TKVBRulerType::kvb_cmHV;
    TClipMode ClipMode = TClipMode::cm_Clip;
    int SecondBandResize = 0;

protected:
    void PlaceIn(TKVBComponent* container) override;
    const TKVBFont& parentsFont() const override;

private:
    friend class TKVBControl;
    friend class TKVBDetailLink;

    std::vector<TKVBControl*> controls_;
    TKVBDetailLink* detailLink_ = nullptr;
};
