#include "shell/WorkspaceFit.h"

#include "pages/PageWindow.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A page window is never made lower than this; below it the workspace scrolls.
constexpr int kLowestPage = 150;

} // namespace

WorkspaceFit::WorkspaceFit(QMdiArea* area, QMdiSubWindow* toolbarWindow)
    : QObject(area)
    , area_(area)
    , toolbar_(toolbarWindow) {
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->viewport()->installEventFilter(this);
}

bool WorkspaceFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void WorkspaceFit::fit() {
    const int height = area_->viewport()->height();
    if (toolbar_ && !toolbar_->isMinimized())
        toolbar_->resize(toolbar_->width(), height - toolbar_->y());
    for (QMdiSubWindow* sub : area_->subWindowList()) {
        if (!qobject_cast<PageWindow*>(sub->widget()) || sub->isMaximized() || sub->isMinimized())
            continue;
        const QRect r = sub->geometry();
        const bool touchedFoot = r.bottom() >= lastHeight_ - 1 && r.bottom() <= lastHeight_ + 1;
        if (r.bottom() >= height || touchedFoot)
            sub->resize(r.width(), std::max(kLowestPage, height - r.top()));
    }
    lastHeight_ = height;
}
