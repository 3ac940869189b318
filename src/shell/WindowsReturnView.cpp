#include "shell/WindowsReturnView.h"

#include "msgbox/ChoiceBox.h"
#include "msgbox/InfoBox.h"
#include "pages/PageWindow.h"
#include "shell/PageArea.h"
#include "shell/TFormHis02.h"
#include "store/ChangedSections.h"

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList fromStd(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << fromStd(text);
    return list;
}

} // namespace

WindowsReturnView::WindowsReturnView(QWidget* window, PageArea& pages,
                                     std::function<void()> refresh)
    : window_(window)
    , pages_(pages)
    , refresh_(std::move(refresh)) {}

std::vector<OpenPage*> WindowsReturnView::openPages() {
    std::vector<OpenPage*> pages;
    for (PageWindow* page : pages_.pageWindows())
        pages.push_back(page);
    return pages;
}

OpenPage* WindowsReturnView::activePage() {
    return pages_.activePage();
}

int WindowsReturnView::ask(const std::string& text, const std::vector<std::string>& buttons,
                           int defaultButton) {
    const QStringList captions = fromStd(buttons);
    return ChoiceBox(fromStd(text), captions.value(0), captions.value(1), captions.value(2),
                     QStringLiteral("Informacja"), defaultButton);
}

void WindowsReturnView::inform(const std::string& text) {
    InfoBox(fromStd(text));
}

void WindowsReturnView::showInstance(const std::string& firstPage, const std::string& section) {
    pages_.showInstance(fromStd(firstPage), fromStd(section));
}

void WindowsReturnView::chooseInstance(const std::string& firstPage,
                                       const std::vector<std::string>& instances,
                                       const std::vector<std::string>& lines) {
    auto* list = new TFormHis02(window_);
    list->setInstances(fromStd(instances), fromStd(lines),
                       [this, firstPage](const QString& section) {
                           pages_.showInstance(fromStd(firstPage), section);
                       });
    list->open();
}

void WindowsReturnView::sectionsChanged(const ChangedSections& changed) {
    for (PageWindow* page : pages_.pageWindows())
        if (changed.contains(page->section()))
            page->load();
}

void WindowsReturnView::refresh() {
    refresh_();
}
