#include "formengine/TKVBForm.h"

#include "formengine/ComponentError.h"
#include "formengine/ComponentRegistry.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBControl.h"
#include "text/TextForms.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsIdentifier(std::string_view name) {
    auto letter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    return !name.empty() && letter(name.front()) &&
           std::ranges::all_of(name, [&](unsigned char c) { return letter(c) || std::isdigit(c); });
}

} // namespace

TKVBForm::TKVBForm(std::string name, std::string className)
    : name_(std::move(name))
    , className_(std::move(className)) {}

TKVBForm::~TKVBForm() = default;

TKVBComponent& TKVBForm::Add(std::string_view className, const std::string& name,
                             TKVBComponent* container) {
    auto component = CreateComponent(className);
    if (!component)
        throw ComponentError("Nieznana klasa komponentu „" + std::string(className) + "”");
    return add(std::move(component), name, container);
}

TKVBComponent& TKVBForm::add(std::unique_ptr<TKVBComponent> component, const std::string& name,
                             TKVBComponent* container) {
    if (!IsIdentifier(name))
        throw ComponentError("„" + name + "” nie jest poprawną nazwą komponentu");
    if (FindComponent(name))
        throw ComponentError("Komponent o nazwie „" + name + "” już istnieje");
    component->name_ = name;
    component->owner_ = this;
    component->PlaceIn(container);
    components_.push_back(std::move(component));
    return *components_.back();
}

TKVBComponent* TKVBForm::FindComponent(std::string_view name) const {
    const auto found = std::ranges::find_if(
        components_, [&](const auto& component) { return SameText(component->Name(), name); });
    return found == components_.end() ? nullptr : found->get();
}

TKVBControl* TKVBForm::ControlAt(int x, int y) const {
    const auto bands = ComponentsOf<TKVBBand>();
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (!(*band)->SheetBounds().contains(x, y))
            continue;
        const auto& controls = (*band)->Controls();
        for (auto control = controls.rbegin(); control != controls.rend(); ++control)
            if ((*control)->visible && (*control)->SheetBounds().contains(x, y))
                return *control;
        return nullptr;
    }
    return nullptr;
}

const PropertyValue* TKVBForm::WindowProperty(std::string_view name) const {
    for (const auto& [key, value] : windowProperties_)
        if (SameText(key, name))
            return &value;
    return nullptr;
}

void TKVBForm::setWindowProperty(const std::string& name, PropertyValue value) {
    for (auto& [key, old] : windowProperties_)
        if (SameText(key, name)) {
            old = std::move(value);
            return;
        }
    windowProperties_.emplace_back(name, std::move(value));
}
