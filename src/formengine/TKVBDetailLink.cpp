#include "formengine/TKVBDetailLink.h"

#include "formengine/TKVBBand.h"
#include "formengine/TKVBField.h"
#include "formengine/TKVBForm.h"

namespace {

PropertyValue NameOf(const TKVBComponent* component) {
    return PropertyValue::Identifier(component ? component->Name() : std::string());
}

// The component of the link's form that the value names, which must be a T.
template <class T> T* Named(const TKVBDetailLink& link, const PropertyValue& value) {
    const std::string name = ToIdentifier(value);
    auto* found = dynamic_cast<T*>(link.Owner().FindComponent(name));
    if (!found)
        throw PropertyValueError("nie ma komponentu „" + name + "” właściwego rodzaju");
    return found;
}

template <auto Member> PropertyInfo BandReference(std::string name) {
    using L = TKVBDetailLink;
    return Published<L>(
        std::move(name), [](const L& c) { return NameOf(c.*Member); },
        [](L& c, const PropertyValue& v) { c.*Member = Named<TKVBBand>(c, v); });
}

} // namespace

const PropertyList& TKVBDetailLink::Properties() const {
    using L = TKVBDetailLink;
    static const PropertyList list = Concat(TKVBComponent::Properties(), [] {
        PropertyList own = {
            Published<L>(
                "DataSource", [](const L& c) { return NameOf(c.DataSource); },
                [](L& c, const PropertyValue& v) { c.DataSource = Named<TKVBField>(c, v); }),
            BandReference<&L::GroupFooter>("GroupFooter"),
            BandReference<&L::GroupHeader>("GroupHeader"),
            Published<L>(
                "GroupBand", [](const L& c) { return NameOf(c.GroupBand()); },
                [](L& c, const PropertyValue& v) { c.setGroupBand(Named<TKVBBand>(c, v)); }),
        };
        for (auto& property : own)
            property.reference = true;
        return own;
    }());
    return list;
}

void TKVBDetailLink::setGroupBand(TKVBBand* band) {
    groupBand_ = band;
    if (band)
        band->detailLink_ = this;
}
