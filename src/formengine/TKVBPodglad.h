#pragma once

#include "formengine/TPages.h"

#include <QPageLayout>
#include <QScrollArea>
#include <QString>

#include <vector>

class TKVBReport;

// The page view of the print preview: one page at a time, the paper of the page set-up in a white
// page box with the sheet placed on it as it prints, zoomed from 25 to 200 per cent. A left click
// on the page zooms in one step along 50, 75, 100, 150, 200 and a right click zooms out.
class TKVBPodglad : public QScrollArea {
    Q_OBJECT
public:
    explicit TKVBPodglad(QWidget* parent = nullptr);
    ~TKVBPodglad() override;

    // The document title of printed pictures.
    QString Title;

    TPages& pages() { return pages_; }
    // The report copies whose pages are in the page list, in order; not owned.
    std::vector<TKVBReport*>& reports() { return reports_; }

    int pageCount() const { return pages_.count(); }
    int currentPage() const { return currentPage_; }
    int zoom() const { return zoom_; }
    bool isPrinting() const { return printing_; }
    QWidget* pageBox() const;
    // The paper as the printer prints it: the page set-up within the printer's printable area.
    QPageLayout paper() const;
    // The scroll ranges: the page box and 15 pixels around it.
    int horizontalRange() const;
    int verticalRange() const;

    void goToPage(int page);
    void first() { goToPage(1); }
    void last() { goToPage(pageCount()); }
    void next();
    void previous();
    void firstAt75();
    // Ignored for the current zoom and outside 25 to 200.
    void setZoom(int percent);
    void zoomIn();
    void zoomOut();

    // Sends the pictures (counted from 1, in the order given, a picture may come more than
    // once) to the system printer as one job titled Title, each placed on the paper as the page
    // set-up says. Nothing is printed when one of them is not in the list.
    void printPictures(const std::vector<int>& order);

signals:
    // A picture is about to be drawn onto the printer.
    void printingPage(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class PageBox;

    void relayout();

    TPages pages_;
    std::vector<TKVBReport*> reports_;
    QWidget* canvas_ = nullptr;
    PageBox* pageBox_ = nullptr;
    int currentPage_ = 1;
    int zoom_ = 100;
    bool printing_ = false;
};
