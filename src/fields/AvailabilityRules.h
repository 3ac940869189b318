#pragma once

#include <string>
#include <string_view>

// What the availability rules need of an open page window: its fields on the page now shown.
class FieldAvailability {
public:
    virtual ~FieldAvailability() = default;
    virtual bool hasField(std::string_view field) const = 0;
    virtual bool isAvailable(std::string_view field) const = 0;
    virtual void setAvailable(std::string_view field, bool available) = 0;
    // A plain field: no tool tip, the default cursor, no clicks (or back to clickable).
    virtual void setPlain(std::string_view field, bool plain) = 0;
};

// After every calculation: makes the fields of the window's page available or not by the state
// of the set (the way of taxation, the PIT-28 choice of art. 11, the declaration, the PIT/O
// number). Fields of other pages and of other windows are left alone.
void ApplyAvailabilityRules(const std::string& windowName, FieldAvailability& page);
