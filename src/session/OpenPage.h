#pragma once

#include "fields/AvailabilityRules.h"

#include <string>
#include <string_view>

struct PageInfo;

// An open page window as the return session sees it: the instance section it shows, its page,
// the texts its fields show, and loading them from that section.
class OpenPage : public FieldAvailability {
public:
    // The section of the form instance; the window keeps it while it switches pages.
    virtual std::string section() const = 0;
    virtual const PageInfo& page() const = 0;
    // The text a field of the page shows now; empty for a field the page has not.
    virtual std::string fieldText(std::string_view field) const = 0;
    // The field whose edit or check-box click this commit stores; empty when none was stored.
    virtual std::string committedField() const = 0;
    // Every field from its section.
    virtual void load() = 0;

    enum class OpenEdit { None, Stored, Refused };
    // Stores an edit still open on the page as leaving its editor does, without the commit
    // cycle (the caller runs it). Refused: the text is no value of the field; the editor stays
    // open with it.
    virtual OpenEdit storeOpenEdit() = 0;
    // The commit of what the page stored last failed, and the page shows its section again: an
    // edit stored since then opens again with the text typed, so that it is neither lost nor
    // written without the user. True when one did.
    virtual bool reopenRefusedEdit() = 0;
};
