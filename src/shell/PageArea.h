#pragma once

#include <QObject>
#include <QString>

#include <string>

class PageWindow;
class QMdiArea;
class QMdiSubWindow;

// The page windows in the main window's workspace: created through the page registry, named
// after their instance sections, placed beside the toolbar window, replaced by another page of
// their form, closed.
class PageArea : public QObject {
    Q_OBJECT
public:
    PageArea(QMdiArea* area, QObject* parent);

    QList<PageWindow*> pageWindows() const;
    PageWindow* pageWindowNamed(const QString& name) const;
    PageWindow* activePage() const;
    QMdiSubWindow* subWindowOf(PageWindow* window) const;
    void activate(PageWindow* window);
    // Set while the registry creates a page window, whose activation must wait for its name.
    bool constructing() const { return constructing_; }
    // The left edge of new page windows: the toolbar window's right.
    void setLeftEdge(int left) { left_ = left; }

    // The page window of a page (or class) name, as an MDI child; null for an unknown name.
    PageWindow* create(const QString& pageName);
    // Brings the instance's window to the front, creating it for the first page when none is
    // open, and loads it.
    void showInstance(const QString& firstPage, const QString& section);
    // Replaces the window by the same form's page with the letter, in its place and name.
    PageWindow* replacePage(PageWindow* window, char letter);
    void close(PageWindow* window);

signals:
    void commitRequested(PageWindow* window);
    // The last page window closed.
    void allClosed();

private:
    void place(QMdiSubWindow* window);

    QMdiArea* area_;
    int left_ = 0;
    bool constructing_ = false;
};

// The sub-window's own menu would take Ctrl+W and Ctrl+F4 from the form toolbar.
void DropSystemMenuShortcuts(QMdiSubWindow* window);
