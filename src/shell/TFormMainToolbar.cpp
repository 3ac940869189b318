#include "shell/TFormMainToolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormMainToolbar::TFormMainToolbar(QWidget* parent)
    : QWidget(parent)
    , bar_(new QToolBar(this)) {
    setObjectName(QStringLiteral("FormMainToolbar"));
    setWindowTitle(QStringLiteral("Menu"));
    setFixedWidth(115);
    bar_->setOrientation(Qt::Vertical);
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar_->setMovable(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_, 1); // as high as the window, so every button with room shows
}

void TFormMainToolbar::setActions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (!action) {
            bar_->addSeparator();
            continue;
        }
        bar_->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(action))) {
            button->setFixedSize(111, 25);
            button->setFocusPolicy(Qt::TabFocus); // Tab walks the buttons, Space presses one
            button->setObjectName(QStringLiteral("btn") + action->objectName());
        }
    }
}

void TFormMainToolbar::setButtonMenu(QAction* action, QMenu* menu) {
    menu->setParent(this, menu->windowFlags());
    action->setMenu(menu);
    if (auto* button = qobject_cast<QToolButton*>(bar_->widgetForAction(action)))
        button->setPopupMode(QToolButton::DelayedPopup);
}

QWidget* TFormMainToolbar::buttonFor(QAction* action) const {
    return bar_->widgetForAction(action);
}
