#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

// Keeps the workspace's windows within its height: the toolbar window "Menu" as high as the
// workspace, so it shows every button it has room for, and a page window that would reach
// below the workspace (the messages panel grew) shortened to the space left. What still does
// not fit is reached by the workspace's scroll bars. A page window that reached the foot of
// the workspace follows it when the panel shrinks again.
class WorkspaceFit : public QObject {
    Q_OBJECT
public:
    WorkspaceFit(QMdiArea* area, QMdiSubWindow* toolbarWindow);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* area_;
    QMdiSubWindow* toolbar_;
    int lastHeight_ = -10;
};
