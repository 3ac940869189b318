#pragma once

#include "calc/MessageList.h"
#include "catalogue/FormCatalogue.h"
#include "session/Outcome.h"

#include <cstdint>
#include <string>
#include <vector>

class OpenPage;
class ReturnView;
struct Transfer;

// The workflow of filling a return, without windows: the commit cycle of an edit, opening,
// deleting and checking the forms of the open set, and what must be stored before an action
// reads the set. Questions go to the user through the view.
//
// An operation that the user starts returns its Outcome: when the set file cannot take what it
// wrote (a full disk, a read-only folder), the file keeps what it held, the pages show that, an
// edit that was being committed stays open in its editor, and the Outcome says why in Polish.
class ReturnSession {
public:
    explicit ReturnSession(ReturnView& view);

    // The commit cycle of the edit stored on the page: store its committed field (and the boxes
    // its click cleared), apply the commit rules, recompute the form, apply the availability
    // rules, copy the identification into the other forms, write the set to disk, tell the view
    // which sections changed (their pages load again, the page of the edit in any case), refresh.
    Outcome commit(OpenPage& page);
    // Runs the calculation of the form of the section on it and writes the set to disk; throws
    // StoreError when the file cannot take it.
    void recompute(const std::string& section);
    // A value was stored into the section outside any page (velcli set): applies the commit
    // rules that storing it sets off and writes the set to disk; throws StoreError when the file
    // cannot take it.
    void valueStored(const std::string& section, const std::string& field);
    // A page window became active: recompute its form, load it (and the pages of any other
    // section changed), refresh.
    Outcome activate(OpenPage& page);
    // Stores and commits the edit open on the active page, and any other page's. Not done when
    // a text was refused (the page has said why) or its commit failed; the action that asked
    // must not go on.
    Outcome commitOpenEdit();

    // The balloon of a transfer marker was clicked: the open edit is stored first, then the
    // amount goes into its field in the set with the commit work of that field (commit rules,
    // recompute, write) and the pages show the set again. Not done when the open edit was
    // refused, the amount is no value of the field, or the set could not be written.
    Outcome applyTransfer(const Transfer& transfer);

    // Whether the action of PIT/M or PIT/X first asks for the taxpayer's or the spouse's copy.
    bool asksWhoseCopy(Form form) const;
    // A form action once the taxpayer or spouse is chosen: the PIT/Z question, an open window
    // brought to the front, the declaration's identification copied in, then openForm.
    Outcome runFormAction(Form form);
    // Shows the form's instances: the first one created, a new one or a saved one (PIT/B, PIT/O
    // and PIT/ZG ask which).
    void openForm(const std::string& firstPage);
    // "&Usuń": erases the page's instance after the questions. Done when it is gone and its
    // window must close.
    Outcome deleteInstance(OpenPage& page);
    // "Sprawdź zeznanie": the messages of every form of the set into `text`; not done when the
    // open edit was refused or the set could not be written.
    Outcome checkWholeReturn(std::string& text);
    // "&Drukuj...", before the forms are chosen: the open edit is stored, the user is asked
    // whether to check the whole return, and every form of the set is recomputed and checked.
    // `shown` receives what to show before printing: the messages of the check when the user
    // wanted it, otherwise only the values that paper would cut; empty when there is nothing.
    Outcome prepareToPrint(std::string& shown);

    // The messages of the form computed last, as the messages panel shows them; a form without
    // a calculation leaves them as they were.
    const ValidationMessages& messages() const { return messages_; }
    void clearMessages() { messages_.Reset(); }

private:
    void recomputeForm(const std::string& section);
    void commitCycle(OpenPage& page);
    void storeEdit(OpenPage& page, bool wayMayChange);
    Outcome failedCommit(OpenPage& page, const std::string& why);
    void applyAvailabilityRules();
    void showChanges(std::uint64_t mark, OpenPage* shown);
    void propagateIdentification(OpenPage& page);
    bool spouseMayBeErased(OpenPage& page);
    void linkOwner(OpenPage& page);
    void openNewInstance(const std::string& firstPage);
    void openSavedInstances(const std::string& firstPage, const std::vector<std::string>& found);

    ReturnView& view_;
    ValidationMessages messages_;
};
