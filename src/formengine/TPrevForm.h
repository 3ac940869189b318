#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QIcon;
class QMenu;
class QScrollBar;
class QToolButton;
class TKVBPodglad;
class TKVBReport;

// The print preview window "Podgląd wydruku": the page view with its buttons, keys, page label
// and zoom menu, "Drukuj ..." to the system printer and "Zapisz jako PDF..." to a file. It frees
// itself and its pictures when closed, and does not close while pictures are being printed.
class TPrevForm : public QWidget {
    Q_OBJECT
public:
    explicit TPrevForm(QWidget* parent = nullptr);

    TKVBPodglad& OknoPodglad() { return *view_; }

    // Renders the reports into the view's page list, one after another, and keeps them as the
    // view's report list (they must live while the window is open).
    void prepare(const std::vector<TKVBReport*>& reports);
    // Shows the window maximised on page 1 at 75 per cent. Print mode 0 prints by rendering each
    // report again to the printer, mode 1 prints the pictures.
    void open(int printMode);
    int printMode() const { return printMode_; }
    // What the return is called ("PIT-37 KOWALSKI JAN"): the title of the print job and of the
    // PDF, and the PDF's proposed file name. Without it the window's caption is the title.
    void setDocumentTitle(const QString& title) { documentTitle_ = title; }
    QString pageLabelText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& text, const QIcon& icon);
    bool handleKey(int key);
    void navigate(void (TKVBPodglad::*step)());
    void scrollStep(QScrollBar* bar, int range, bool forward);
    void showZoomMenu();
    QString jobTitle() const;
    void print();
    QString choosePdfFile();
    void saveAsPdf();
    void updatePageLabel();

    TKVBPodglad* view_ = nullptr;
    QWidget* topBar_ = nullptr;
    QToolButton* zoomButton_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    int printMode_ = 0;
    QString documentTitle_;
};

// The pages to print, counted from 1: pages from to to, `copies` times; collated, copy after
// copy, otherwise each page its copies in a row.
std::vector<int> PrintOrder(int from, int to, int copies, bool collate);
