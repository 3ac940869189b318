#pragma once

#include <QToolBar>

#include <array>
#include <functional>

class PageWindow;

// "Pasek formularzy": printing, the page tabs of the active form, the check of the current
// form, deleting and closing. Its row stays while no page is active, so the workspace below it
// never moves; only its buttons go.
class FormToolbar : public QToolBar {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> print;
        std::function<void(char letter)> switchPage;
        std::function<void()> checkForm;
        std::function<void()> deletePage;
        std::function<void()> closePage;
        std::function<void()> closeAll;
    };
    FormToolbar(const Actions& actions, QWidget* parent);

    // The buttons for the active page window, or none without one.
    void showFor(const PageWindow* window);
    void checkTab(char letter);

private:
    QAction* add(const char* name, const QString& caption, const QKeySequence& shortcut,
                 const std::function<void()>& slot);

    std::array<QAction*, 5> tabs_{};
};
