#pragma once

#include <string>
#include <vector>

class ChangedSections;
class OpenPage;

// What the return session needs of the windows: the open pages, the questions it asks the user
// and the windows it asks to be shown. The main window implements it; tests answer in code.
class ReturnView {
public:
    virtual ~ReturnView() = default;

    virtual std::vector<OpenPage*> openPages() = 0;
    // The page window of the user's attention; null when none is active.
    virtual OpenPage* activePage() = 0;

    // A question with two or three buttons: 1, 2 or 3 for the one chosen, -1 when the box was
    // closed without an answer. `defaultButton` is the one Enter chooses.
    virtual int ask(const std::string& text, const std::vector<std::string>& buttons,
                    int defaultButton) = 0;
    virtual void inform(const std::string& text) = 0;

    // Brings the instance's window to the front, creating it for the form's first page when
    // none shows the section.
    virtual void showInstance(const std::string& firstPage, const std::string& section) = 0;
    // The list of saved documents of a form, one line for each instance: the user picks one
    // instance to show.
    virtual void chooseInstance(const std::string& firstPage,
                                const std::vector<std::string>& instances,
                                const std::vector<std::string>& lines) = 0;
    // After a commit, an activation or a check of the set: the pages that show a section it
    // changed load it again; the others keep what they show.
    virtual void sectionsChanged(const ChangedSections& changed) = 0;
    // After a commit or an activation: markers of the active page, the messages panel.
    virtual void refresh() = 0;
};
