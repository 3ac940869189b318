#include "shell/PageArea.h"

#include "pages/PageWindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

void DropSystemMenuShortcuts(QMdiSubWindow* window) {
    if (QMenu* menu = window->systemMenu())
        for (QAction* action : menu->actions())
            action->setShortcut({});
}

PageArea::PageArea(QMdiArea* area, QObject* parent)
    : QObject(parent)
    , area_(area) {}

QMdiSubWindow* PageArea::subWindowOf(PageWindow* window) const {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

QList<PageWindow*> PageArea::pageWindows() const {
    QList<PageWindow*> pages;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (auto* page = qobject_cast<PageWindow*>(sub->widget()))
            pages.append(page);
    return pages;
}

PageWindow* PageArea::pageWindowNamed(const QString& name) const {
    for (PageWindow* page : pageWindows())
        if (page->objectName() == name)
            return page;
    return nullptr;
}

PageWindow* PageArea::activePage() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    return sub ? qobject_cast<PageWindow*>(sub->widget()) : nullptr;
}

void PageArea::activate(PageWindow* window) {
    area_->setActiveSubWindow(subWindowOf(window));
}

PageWindow* PageArea::create(const QString& pageName) {
    const PageInfo* page = FindPage(pageName.toStdString());
    auto description = page ? LoadPageDescription(*page) : std::nullopt;
    if (!description)
        return nullptr;
    constructing_ = true;
    auto* window = new PageWindow(*page, std::move(*description));
    QMdiSubWindow* sub = area_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(QString::fromUtf8(page->caption.data(), page->caption.size()));
    DropSystemMenuShortcuts(sub);
    connect(window, &PageWindow::commitRequested, this, &PageArea::commitRequested);
    connect(sub, &QObject::destroyed, this, [this] {
        if (!activePage())
            emit allClosed();
    });
    constructing_ = false;
    return window;
}

// Beside the toolbar window, as high as the room above the messages panel, as wide as the page
// window was designed.
void PageArea::place(QMdiSubWindow* window) {
    auto* page = qobject_cast<PageWindow*>(window->widget());
    const int frame = window->width() - page->width();
    window->setGeometry(left_, 0, page->designedWidth() + frame, area_->viewport()->height());
}

void PageArea::showInstance(const QString& firstPage, const QString& section) {
    if (PageWindow* open = pageWindowNamed(section)) {
        activate(open);
        open->load();
        return;
    }
    PageWindow* window = create(firstPage);
    if (!window)
        return;
    window->setObjectName(section);
    QMdiSubWindow* sub = subWindowOf(window);
    sub->show();
    place(sub);
    area_->setActiveSubWindow(sub);
    window->setFocus();
}

PageWindow* PageArea::replacePage(PageWindow* window, char letter) {
    std::string className(window->page().className);
    className.back() = letter;
    if (className == window->page().className)
        return nullptr;
    const QString name = window->objectName();
    const QRect placement = subWindowOf(window)->geometry();
    subWindowOf(window)->close();
    QCoreApplication::processEvents();
    PageWindow* next = create(QString::fromStdString(className));
    if (!next)
        return nullptr;
    next->setObjectName(name);
    QMdiSubWindow* sub = subWindowOf(next);
    sub->setGeometry(placement);
    sub->show();
    area_->setActiveSubWindow(sub);
    return next;
}

void PageArea::close(PageWindow* window) {
    window->disconnect(this);
    subWindowOf(window)->close();
}
