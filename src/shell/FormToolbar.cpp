#include "shell/FormToolbar.h"

#include "pages/PageWindow.h"

#include <QAction>

FormToolbar::FormToolbar(const Actions& actions, QWidget* parent)
    : QToolBar(QStringLiteral("Pasek formularzy"), parent) {
    setObjectName(QStringLiteral("ActionToolBarFormularz01"));
    setMovable(false);
    add("ActionDrukuj", QStringLiteral("&Drukuj..."), QKeySequence(Qt::CTRL | Qt::Key_P),
        actions.print);
    addSeparator();
    for (int i = 0; i < 5; ++i) {
        const char letter = static_cast<char>('a' + i);
        QAction* tab = add(nullptr, QString::number(i + 1), {},
                           [switchPage = actions.switchPage, letter] { switchPage(letter); });
        tab->setObjectName(QStringLiteral("Action_") + QChar(letter));
        tab->setCheckable(true);
        tabs_[i] = tab;
    }
    addSeparator();
    QAction* check = add("ActionSprawdzFormularz", QStringLiteral("Spra&wdź bieżący formularz"), {},
                         actions.checkForm);
    check->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_F5)});
    check->setToolTip(QStringLiteral("F5"));
    add("ActionUsun", QStringLiteral("&Usuń"), {}, actions.deletePage);
    add("ActionZamknij", QStringLiteral("&Zamknij"), QKeySequence(Qt::CTRL | Qt::Key_F4),
        actions.closePage);
    add("ActionZamknijWszystkie", QStringLiteral("Z&amknij wszystkie"), {}, actions.closeAll);
    setFixedHeight(sizeHint().height());
    showFor(nullptr);
}

QAction* FormToolbar::add(const char* name, const QString& caption, const QKeySequence& shortcut,
                          const std::function<void()>& slot) {
    QAction* action = addAction(caption);
    if (name)
        action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void FormToolbar::showFor(const PageWindow* window) {
    for (QAction* tool : actions())
        tool->setVisible(window != nullptr);
    for (int i = 0; window && i < 5; ++i) {
        tabs_[i]->setVisible(i < window->page().pageCount);
        tabs_[i]->setChecked(i == window->pageNumber() - 1);
    }
}

void FormToolbar::checkTab(char letter) {
    tabs_[letter - 'a']->setChecked(true);
}
