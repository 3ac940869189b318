#include "formengine/FormCopy.h"

#include "formengine/ComponentError.h"
#include "formengine/ComponentRegistry.h"
#include "text/TextForms.h"

#include <algorithm>
#include <vector>

namespace {

struct Reference {
    TKVBComponent* component;
    const PropertyInfo* property;
    PropertyValue value;
};

const PropertyInfo& propertyOf(const TKVBComponent& component, const std::string& name) {
    const auto& properties = component.Properties();
    const auto found = std::ranges::find_if(
        properties, [&](const PropertyInfo& p) { return SameText(p.name, name); });
    if (found == properties.end())
        throw ComponentError("nieznana właściwość „" + name + "” klasy " +
                             std::string(component.ClassName()));
    return *found;
}

// The properties of `from` that its description holds go into `to`; references wait.
void copyProperties(const TKVBComponent& from, TKVBComponent& to, const FormCopyRules& rules,
                    std::vector<Reference>& references) {
    const auto fresh = CreateComponent(from.ClassName());
    for (const PropertyInfo& property : from.Properties()) {
        const PropertyValue value = property.get(from);
        const bool stored =
            property.stored ? property.stored(from) : !(value == property.get(*fresh));
        if (!stored || rules.leftOut(property.name, value))
            continue;
        const PropertyInfo& target = propertyOf(to, property.name);
        if (target.reference)
            references.push_back({&to, &target, value});
        else
            target.set(to, value);
    }
}

} // namespace

std::unique_ptr<TKVBForm> CopyForm(const TKVBForm& form, const FormCopyRules& rules) {
    auto copy = std::make_unique<TKVBForm>(form.Name(), form.ClassName());
    for (const auto& [name, value] : form.WindowProperties())
        if (!rules.leftOut(name, value))
            copy->setWindowProperty(name, value);
    copy->Font = form.Font;
    std::vector<Reference> references;
    // Containers come before what lies in them, as the form was read.
    for (const auto& component : form.Components()) {
        const TKVBComponent* container = component->Container();
        TKVBComponent& made =
            copy->Add(rules.classOf(component->ClassName()), component->Name(),
                      container ? copy->FindComponent(container->Name()) : nullptr);
        copyProperties(*component, made, rules, references);
    }
    for (const Reference& link : references)
        link.property->set(*link.component, link.value);
    for (const auto& component : copy->Components())
        component->Loaded();
    return copy;
}
