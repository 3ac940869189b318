#pragma once

#include "session/ReturnView.h"

#include <functional>

class PageArea;
class QWidget;

// The return session's view in velmain: the page windows of the workspace, questions and
// notices in message boxes, the list of saved documents.
class WindowsReturnView : public ReturnView {
public:
    WindowsReturnView(QWidget* window, PageArea& pages, std::function<void()> refresh);

    std::vector<OpenPage*> openPages() override;
    OpenPage* activePage() override;
    int ask(const std::string& text, const std::vector<std::string>& buttons,
            int defaultButton) override;
    void inform(const std::string& text) override;
    void showInstance(const std::string& firstPage, const std::string& section) override;
    void chooseInstance(const std::string& firstPage, const std::vector<std::string>& instances,
                        const std::vector<std::string>& lines) override;
    void sectionsChanged(const ChangedSections& changed) override;
    void refresh() override;

private:
    QWidget* window_;
    PageArea& pages_;
    std::function<void()> refresh_;
};
