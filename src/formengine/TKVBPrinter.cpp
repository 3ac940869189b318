#include "formengine/TKVBPrinter.h"

#include "formengine/PageSetup.h"
#include "formengine/PainterCanvas.h"
#include "formengine/TKVBReport.h"
#include "formengine/TPages.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

#include <stdexcept>

namespace {

TKVBPrinter* s_printer = nullptr;

} // namespace

TKVBPrinter& TKVBPrinter::instance() {
    if (!s_printer) {
        s_printer = new TKVBPrinter;
        qAddPostRoutine(&TKVBPrinter::freeInstance);
    }
    return *s_printer;
}

TKVBPrinter::TKVBPrinter() {
    updateMetrics();
}

TKVBPrinter::~TKVBPrinter() = default;

void TKVBPrinter::freeInstance() {
    delete s_printer;
    s_printer = nullptr;
}

void TKVBPrinter::setPageList(TPages* pages) {
    if (pages != pages_)
        current_ = nullptr;
    pages_ = pages;
}

void TKVBPrinter::forgetPageList(const TPages* pages) {
    if (s_printer && s_printer->pages_ == pages)
        s_printer->setPageList(nullptr);
}

void TKVBPrinter::updateMetrics() {
    if (pictureMode_) {
        const PaperSizeMM paper = PaperSize(paperSize_);
        resolutionX = resolutionY = 96;
        pageWidth = int(paper.width * 96 / 25.4);
        pageHeight = int(paper.height * 96 / 25.4);
        if (orientation_ == TPrinterOrientation::poLandscape)
            std::swap(pageWidth, pageHeight);
        offsetX = offsetY = 0;
    } else {
        // The report's own sheet at the printer's resolution; placeSheet puts it on the paper.
        resolutionX = resolutionY = printer().resolution();
        const QSizeF sheet = sheetMM();
        pageWidth = int(sheet.width() * resolutionX / 25.4);
        pageHeight = int(sheet.height() * resolutionY / 25.4);
        offsetX = offsetY = 0;
    }
    scale = DeviceScale::ForResolution(resolutionX, resolutionY);
}

void TKVBPrinter::beginDocument() {
    if (pictureMode_) {
        current_ = nullptr;
        if (pages_)
            pages_->clear();
        return;
    }
    QPrinter& device = printer();
    printerPainter_ = std::make_unique<QPainter>();
    if (!printerPainter_->begin(&device)) {
        printerPainter_.reset();
        throw std::runtime_error("Nie można rozpocząć wydruku na drukarce „" +
                                 device.printerName().toStdString() + "”.");
    }
    printerCanvas_ = std::make_unique<PainterCanvas>(*printerPainter_);
    placeSheet();
    printerPage_ = 1;
    emit jobStarted(title_);
    emit pageStarted(printerPage_);
}

void TKVBPrinter::newPage() {
    if (pictureMode_) {
        if (current_)
            current_->finish();
        current_ = pages_ ? &pages_->add(pageWidth, pageHeight) : nullptr;
        if (current_)
            emit pageStarted(pages_->count());
        return;
    }
    if (printerPainter_ && printer().newPage()) {
        placeSheet();
        emit pageStarted(++printerPage_);
    }
}

QSizeF TKVBPrinter::sheetMM() const {
    const PaperSizeMM paper = PaperSize(paperSize_);
    if (orientation_ == TPrinterOrientation::poLandscape)
        return QSizeF(paper.height, paper.width);
    return QSizeF(paper.width, paper.height);
}

// The sheet lies on the paper as the page set-up says: its ink centred within the margins and the
// printer's printable area, made smaller only where it would not fit.
void TKVBPrinter::placeSheet() {
    const QSizeF sheet(pageWidth / scale.x, pageHeight / scale.y);
    const QRectF target =
        SheetOnPaper(PrintableLayout(printer().pageLayout(), printer()), sheet, ink_, resolutionX);
    QTransform transform;
    transform.translate(target.x(), target.y());
    if (pageWidth > 0 && pageHeight > 0)
        transform.scale(target.width() / pageWidth, target.height() / pageHeight);
    printerPainter_->setTransform(transform);
}

KVBCanvas& TKVBPrinter::canvas() {
    if (pictureMode_) {
        if (!current_)
            newPage();
        if (current_)
            return *current_;
    } else if (printerCanvas_) {
        return *printerCanvas_;
    }
    throw std::runtime_error("Nie można przygotować strony wydruku: brak listy stron.");
}

void TKVBPrinter::endDocument() {
    if (pictureMode_) {
        if (current_)
            current_->finish();
        current_ = nullptr;
        return;
    }
    printerCanvas_.reset();
    if (printerPainter_)
        printerPainter_->end();
    printerPainter_.reset();
}

int TKVBPrinter::pageCount() const {
    if (pictureMode_)
        return pages_ ? pages_->count() : 0;
    return printerPage_;
}

void TKVBPrinter::setOrientation(TPrinterOrientation orientation) {
    orientation_ = orientation;
    updateMetrics();
}

void TKVBPrinter::setPaperSize(TPapersize paper) {
    paperSize_ = paper;
    updateMetrics();
}

void TKVBPrinter::setTitle(const QString& title) {
    title_ = title;
    if (!pictureMode_)
        printer().setDocName(title);
}

QPrinter& TKVBPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ApplyPageSetup(*printer_);
    }
    return *printer_;
}
