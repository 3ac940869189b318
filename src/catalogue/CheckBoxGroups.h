#pragma once

#include <string>
#include <string_view>

// What check-box toggling needs of a field on a page; the page windows implement it.
class PageField {
public:
    virtual ~PageField() = default;
    virtual std::string name() const = 0;
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string clearValue() const = 0;
};

class PageFieldSet {
public:
    virtual ~PageFieldSet() = default;
    // The field of that exact name on the page, or nullptr.
    virtual PageField* findField(std::string_view name) = 0;
};

// "[  ]" becomes "[X]"; any other caption becomes "[  ]".
void ToggleCheckBox(PageField& field);
// When the clicked field is prefix + one of the letters, every other member prefix + letter on
// the page gets its clear value. Names compare exactly; missing members are skipped.
void ClearGroupMates(PageFieldSet& page, std::string_view prefix, std::string_view letters,
                     const PageField& clicked);
