#pragma once

#include "formengine/FieldKind.h"
#include "formengine/TKVBField.h"

// A value field of a page that the user can click. Its Tag is the field's kind().
class TKVBEditField : public TKVBField {
public:
    std::string_view ClassName() const override { return "TKVBEditField"; }
    const PropertyList& Properties() const override;

    bool isClickable() const { return ShowHint; }
    void setClickable(bool clickable) { ShowHint = clickable; }
    FieldKind kind() const { return static_cast<FieldKind>(Tag); }

    std::string EditMask;
    int TagPop = 0;
    int TagIndex = 0;
    // On pages: the field takes clicks and keyboard navigation. The descriptions name the flag
    // ShowHint; the code asks isClickable().
    bool ShowHint = false;
    // The name of the page's click handler, kept as the description gives it.
    std::string OnClick;
};
