#pragma once

#include "formengine/PropertyInfo.h"

#include <string>
#include <string_view>

class TKVBForm;

// Base of every component of a form: a name, a Tag and, for components that are not drawn,
// their place in the designer.
class TKVBComponent {
public:
    virtual ~TKVBComponent() = default;
    TKVBComponent(const TKVBComponent&) = delete;
    TKVBComponent& operator=(const TKVBComponent&) = delete;

    virtual std::string_view ClassName() const = 0;
    virtual const PropertyList& Properties() const;
    // Runs once the whole form is read.
    virtual void Loaded() {}

    const std::string& Name() const { return name_; }
    TKVBForm& Owner() const { return *owner_; }
    // The object the component lies in: a band, or null for the form itself.
    TKVBComponent* Container() const { return container_; }

    int Tag = 0;
    int Left = 0;
    int Top = 0;

protected:
    TKVBComponent() = default;
    // Checks and takes the place the form puts the component in; throws ComponentError.
    virtual void PlaceIn(TKVBComponent* container);
    bool placed() const { return owner_ != nullptr; }

private:
    friend class TKVBForm;

    std::string name_;
    TKVBForm* owner_ = nullptr;
    TKVBComponent* container_ = nullptr;
};
