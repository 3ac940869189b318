#include "formengine/TPrevForm.h"

#include "formengine/MagnifierCursors.h"
#include "formengine/PageSetup.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBPodglad.h"
#include "formengine/TKVBPrinter.h"
#include "msgbox/InfoBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TPrevForm::TPrevForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , view_(new TKVBPodglad(this))
    , topBar_(new QWidget(this))
    , zoomMenu_(new QMenu(this))
    , pageLabel_(new QLabel(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    view_->setObjectName(QStringLiteral("OknoPodglad"));

    auto* top = new QHBoxLayout(topBar_);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(addButton(QStringLiteral("spDrukuj"), QStringLiteral("Drukuj ..."), QIcon()));
    top->addWidget(
        addButton(QStringLiteral("spZapiszPdf"), QStringLiteral("Zapisz jako PDF..."), QIcon()));
    top->addWidget(addButton(QStringLiteral("spWyjscie"), QStringLiteral("Wyjście"), QIcon()));
    const struct {
        const char* name;
        QStyle::StandardPixmap glyph;
        void (TKVBPodglad::*step)();
    } steps[] = {
        {"spbPierwsza", QStyle::SP_MediaSkipBackward, &TKVBPodglad::first},
        {"spbPop", QStyle::SP_MediaSeekBackward, &TKVBPodglad::previous},
        {"spbNast", QStyle::SP_MediaSeekForward, &TKVBPodglad::next},
        {"spbOstatni", QStyle::SP_MediaSkipForward, &TKVBPodglad::last},
    };
    for (const auto& step : steps) {
        QToolButton* button =
            addButton(QLatin1String(step.name), QString(), style()->standardIcon(step.glyph));
        connect(button, &QToolButton::clicked, this, [this, s = step.step] { navigate(s); });
        top->addWidget(button);
    }
    zoomButton_ = addButton(QStringLiteral("spbzoom"), QString(),
                            QIcon(MagnifierCursor(QStringLiteral("LUPA")).pixmap()));
    zoomButton_->setToolTip(QStringLiteral("powiększenie"));
    top->addWidget(zoomButton_);
    top->addStretch();
    for (const int zoom : {200, 150, 100, 75, 50})
        zoomMenu_->addAction(QString::number(zoom), this, [this, zoom] { view_->setZoom(zoom); });

    connect(findChild<QToolButton*>(QStringLiteral("spDrukuj")), &QToolButton::clicked, this,
            &TPrevForm::print);
    connect(findChild<QToolButton*>(QStringLiteral("spZapiszPdf")), &QToolButton::clicked, this,
            &TPrevForm::saveAsPdf);
    connect(findChild<QToolButton*>(QStringLiteral("spWyjscie")), &QToolButton::clicked, this,
            &QWidget::close);
    connect(zoomButton_, &QToolButton::clicked, this, &TPrevForm::showZoomMenu);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 2, 4, 2);
    bottom->addWidget(new QLabel(QStringLiteral("Lewy przycisk myszy : powiększenie           "
                                                "Prawy przycisk myszy : pomniejszenie"),
                                 this));
    pageLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(pageLabel_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar_);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    qApp->installEventFilter(this);
}

QToolButton* TPrevForm::addButton(const QString& name, const QString& text, const QIcon& icon) {
    auto* button = new QToolButton(topBar_);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(icon);
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

void TPrevForm::prepare(const std::vector<TKVBReport*>& reports) {
    PrepareReports(reports, view_->pages());
    view_->reports() = reports;
}

void TPrevForm::open(int printMode) {
    printMode_ = printMode;
    showMaximized();
    view_->firstAt75();
    updatePageLabel();
}

QString TPrevForm::pageLabelText() const {
    return pageLabel_->text();
}

void TPrevForm::updatePageLabel() {
    pageLabel_->setText(
        QStringLiteral("Strona : %1/%2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void TPrevForm::navigate(void (TKVBPodglad::*step)()) {
    (view_->*step)();
    updatePageLabel();
}

// The window sees keys before its controls.
bool TPrevForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    return handleKey(static_cast<QKeyEvent*>(event)->key());
}

bool TPrevForm::handleKey(int key) {
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_PageUp:
        navigate(&TKVBPodglad::previous);
        return true;
    case Qt::Key_PageDown:
        navigate(&TKVBPodglad::next);
        return true;
    case Qt::Key_End:
        navigate(&TKVBPodglad::last);
        return true;
    case Qt::Key_Home:
        navigate(&TKVBPodglad::first);
        return true;
    case Qt::Key_Left:
        scrollStep(view_->horizontalScrollBar(), view_->horizontalRange(), false);
        return true;
    case Qt::Key_Right:
        scrollStep(view_->horizontalScrollBar(), view_->horizontalRange(), true);
        return true;
    case Qt::Key_Up:
        scrollStep(view_->verticalScrollBar(), view_->verticalRange(), false);
        return true;
    case Qt::Key_Down:
        scrollStep(view_->verticalScrollBar(), view_->verticalRange(), true);
        return true;
    default:
        return false;
    }
}

// Eight pixels a key, snapping to the start within ten pixels and to the end within eight.
void TPrevForm::scrollStep(QScrollBar* bar, int range, bool forward) {
    const int position = bar->value();
    if (forward)
        bar->setValue(position < range - 8 ? position + 8 : range);
    else
        bar->setValue(position <= 10 ? 0 : position - 8);
}

void TPrevForm::showZoomMenu() {
    zoomMenu_->popup(zoomButton_->parentWidget()->mapToGlobal(zoomButton_->pos() + QPoint(10, 30)));
}

QString TPrevForm::jobTitle() const {
    return documentTitle_.isEmpty() ? windowTitle() : documentTitle_;
}

// Every chosen page of every copy goes to the printer as one job, copy after copy unless the
// dialog asks for uncollated copies; the copies are made here, not by the printer.
void TPrevForm::print() {
    const int count = view_->pageCount();
    QPrinter& printer = TKVBPrinter::instance().printer();
    ApplyPageSetup(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, count));
    dialog.setFromTo(1, std::max(1, count));
    if (dialog.exec() != QDialog::Accepted)
        return;
    SetPrinterPageLayout(printer.pageLayout()); // a paper chosen in the dialog stays chosen
    int from = 1;
    int to = count;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    const std::vector<int> order =
        PrintOrder(from, std::min(to, count), printer.copyCount(), printer.collateCopies());
    printer.setCopyCount(1);
    if (printMode_ == 0) {
        std::vector<TKVBReport*> reports;
        for (const int page : order)
            if (page <= int(view_->reports().size()))
                reports.push_back(view_->reports()[std::size_t(page - 1)]);
        PrintReports(reports, jobTitle());
    } else {
        view_->Title = jobTitle();
        view_->printPictures(order);
    }
    close();
}

// The file chosen in the save dialog, or an empty text; the dialog is gone when this returns, so
// a message that follows stands over the preview.
QString TPrevForm::choosePdfFile() {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(this, QStringLiteral("Zapisz jako PDF"), folder,
                       QStringLiteral("Dokumenty PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(PdfFileName(documentTitle_));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    folder = QFileInfo(path).absolutePath();
    return path;
}

void TPrevForm::saveAsPdf() {
    const QString path = choosePdfFile();
    if (path.isEmpty())
        return;
    QString error;
    if (!WritePagesToPdf(view_->pages(), path, jobTitle(), error))
        InfoBox(error);
}

void TPrevForm::closeEvent(QCloseEvent* event) {
    if (view_->isPrinting()) {
        QApplication::beep();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

std::vector<int> PrintOrder(int from, int to, int copies, bool collate) {
    std::vector<int> order;
    const int outer = collate ? copies : 1;
    const int inner = collate ? 1 : copies;
    for (int copy = 0; copy < outer; ++copy)
        for (int page = from; page <= to; ++page)
            order.insert(order.end(), std::size_t(std::max(inner, 0)), page);
    return order;
}
