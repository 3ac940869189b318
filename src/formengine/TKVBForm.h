#pragma once

#include "formengine/PropertyValue.h"
#include "formengine/TKVBComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TKVBControl;

// A page or a report: the window's own properties and the components it owns, in component
// order. Bands lie on the form; drawn controls lie on bands.
class TKVBForm {
public:
    explicit TKVBForm(std::string name = "Form1", std::string className = "TForm");
    ~TKVBForm();
    TKVBForm(const TKVBForm&) = delete;
    TKVBForm& operator=(const TKVBForm&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& ClassName() const { return className_; }

    // Creates a component by its class name (one of the nine TKVB classes) inside the
    // container (null: the form). Throws ComponentError for an unknown class, a name that is
    // not an identifier or is taken, and a place the component may not be in.
    TKVBComponent& Add(std::string_view className, const std::string& name,
                       TKVBComponent* container = nullptr);
    template <class T> T& Add(const std::string& name, TKVBComponent* container = nullptr) {
        return static_cast<T&>(add(std::make_unique<T>(), name, container));
    }

    const std::vector<std::unique_ptr<TKVBComponent>>& Components() const { return components_; }
    // Names compare without regard to letter case.
    TKVBComponent* FindComponent(std::string_view name) const;
    template <class T> std::vector<T*> ComponentsOf() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* t = dynamic_cast<T*>(component.get()))
                found.push_back(t);
        return found;
    }
    // The visible control that a click at the sheet point lands on (the topmost), or null.
    TKVBControl* ControlAt(int x, int y) const;

    // A property of the window itself (Caption, ClientWidth ...), or null.
    const PropertyValue* WindowProperty(std::string_view name) const;
    // Sets it, keeping the place of one already there.
    void setWindowProperty(const std::string& name, PropertyValue value);
    const std::vector<std::pair<std::string, PropertyValue>>& WindowProperties() const {
        return windowProperties_;
    }

    TKVBFont Font;
    // Pages output so far by the rendering under way: what a page-number field prints.
    int PagesOutput = 0;

private:
    TKVBComponent& add(std::unique_ptr<TKVBComponent> component, const std::string& name,
                       TKVBComponent* container);

    std::string name_;
    std::string className_;
    std::vector<std::pair<std::string, PropertyValue>> windowProperties_;
    std::vector<std::unique_ptr<TKVBComponent>> components_;
};
