#include "formengine/TKVBComponent.h"

const PropertyList& TKVBComponent::Properties() const {
    static const PropertyList list = {
        Published("Tag", &TKVBComponent::Tag),
        AlwaysStored(Published("Left", &TKVBComponent::Left)),
        AlwaysStored(Published("Top", &TKVBComponent::Top)),
    };
    return list;
}

void TKVBComponent::PlaceIn(TKVBComponent* container) {
    container_ = container;
}
