#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QToolBar;

// "Menu": the column of form buttons at the left of the main window, then "Sprawdź zeznanie",
// "Kalkulator" and "Razem czy osobno". A button shows while its action is visible.
class TFormMainToolbar : public QWidget {
    Q_OBJECT
public:
    explicit TFormMainToolbar(QWidget* parent = nullptr);

    // The buttons in order; null actions stand for the gaps between the groups.
    void setActions(const QList<QAction*>& actions);
    // The small menu a button owns (PIT/M, PIT/X), popped up under joint taxation.
    void setButtonMenu(QAction* action, QMenu* menu);
    QWidget* buttonFor(QAction* action) const;

private:
    QToolBar* bar_;
};
