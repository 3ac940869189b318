#pragma once

#include "session/ReturnView.h"

// velcli works on a set without windows: no page is open and nobody answers a question.
class ConsoleReturnView : public ReturnView {
public:
    std::vector<OpenPage*> openPages() override { return {}; }
    OpenPage* activePage() override { return nullptr; }
    int ask(const std::string&, const std::vector<std::string>&, int) override { return -1; }
    void inform(const std::string&) override {}
    void showInstance(const std::string&, const std::string&) override {}
    void chooseInstance(const std::string&, const std::vector<std::string>&,
                        const std::vector<std::string>&) override {}
    void sectionsChanged(const ChangedSections&) override {}
    void refresh() override {}
};
