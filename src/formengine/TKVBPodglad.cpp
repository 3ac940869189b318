#include "formengine/TKVBPodglad.h"

#include "formengine/MagnifierCursors.h"
#include "formengine/PageSetup.h"
#include "formengine/TKVBPrinter.h"

#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kMargin = 15;
constexpr std::array<int, 5> kZoomSteps = {50, 75, 100, 150, 200};

int RoundHalfEven(double value) {
    return int(std::nearbyint(value));
}

} // namespace

class TKVBPodglad::PageBox : public QWidget {
public:
    explicit PageBox(TKVBPodglad& view, QWidget* parent)
        : QWidget(parent)
        , view_(view) {
        setCursor(MagnifierCursor(QStringLiteral("LUPA")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int page = view_.currentPage();
        if (page < 1 || page > view_.pageCount())
            return;
        const TDrawMetaFile& picture = view_.pages_.at(page - 1);
        const double dpi = 96.0 * view_.zoom() / 100;
        picture.play(painter, SheetOnPaper(view_.paper(), QSizeF(picture.width(), picture.height()),
                                           view_.pages_.inkBounds(), dpi));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            view_.zoomIn();
        else if (event->button() == Qt::RightButton)
            view_.zoomOut();
    }

private:
    TKVBPodglad& view_;
};

TKVBPodglad::TKVBPodglad(QWidget* parent)
    : QScrollArea(parent)
    , canvas_(new QWidget)
    , pageBox_(new PageBox(*this, canvas_)) {
    setWidgetResizable(false);
    setWidget(canvas_);
    pageBox_->setGeometry(kMargin, kMargin, 823, 1164);
    canvas_->resize(horizontalRange(), verticalRange());
}

TKVBPodglad::~TKVBPodglad() {
    TKVBPrinter::forgetPageList(&pages_);
}

QWidget* TKVBPodglad::pageBox() const {
    return pageBox_;
}

QPageLayout TKVBPodglad::paper() const {
    return PrintableLayout(PrinterPageLayout(), TKVBPrinter::instance().printer());
}

int TKVBPodglad::horizontalRange() const {
    return pageBox_->width() + 2 * kMargin;
}

int TKVBPodglad::verticalRange() const {
    return pageBox_->height() + 2 * kMargin;
}

void TKVBPodglad::goToPage(int page) {
    if (page < 1 || page > pageCount())
        return;
    currentPage_ = page;
    relayout();
}

void TKVBPodglad::next() {
    if (currentPage_ < pageCount())
        ++currentPage_;
    relayout();
}

void TKVBPodglad::previous() {
    if (currentPage_ > 1)
        --currentPage_;
    relayout();
}

void TKVBPodglad::firstAt75() {
    first();
    setZoom(75);
}

void TKVBPodglad::setZoom(int percent) {
    if (percent == zoom_ || percent < 25 || percent > 200)
        return;
    zoom_ = percent;
    relayout();
}

void TKVBPodglad::zoomIn() {
    const auto step = std::ranges::find(kZoomSteps, zoom_);
    if (step != kZoomSteps.end() && step + 1 != kZoomSteps.end())
        setZoom(*(step + 1));
}

void TKVBPodglad::zoomOut() {
    const auto step = std::ranges::find(kZoomSteps, zoom_);
    if (step != kZoomSteps.end() && step != kZoomSteps.begin())
        setZoom(*(step - 1));
}

void TKVBPodglad::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void TKVBPodglad::relayout() {
    const bool onPage = currentPage_ >= 1 && currentPage_ <= pageCount();
    if (onPage) {
        // The paper, in whole pixels at 96 per inch as the pictures are.
        const QSizeF mm = paper().fullRect(QPageLayout::Millimeter).size();
        const int width = int(mm.width() * 96 / 25.4);
        const int height = int(mm.height() * 96 / 25.4);
        pageBox_->resize(RoundHalfEven(width * zoom_ / 100.0),
                         RoundHalfEven(height * zoom_ / 100.0));
        if (std::ranges::find(kZoomSteps, zoom_) != kZoomSteps.end())
            pageBox_->setCursor(MagnifierCursor(QStringLiteral("LUPA%1").arg(zoom_)));
    }
    const int boxWidth = pageBox_->width();
    const int left = width() - 2 * kMargin < boxWidth
                         ? kMargin
                         : RoundHalfEven((width() - boxWidth - 2 * kMargin) / 2.0);
    pageBox_->move(left, kMargin);
    canvas_->resize(std::max(horizontalRange(), viewport()->width()),
                    std::max(verticalRange(), viewport()->height()));
    pageBox_->update();
}

void TKVBPodglad::printPictures(const std::vector<int>& order) {
    QPrinter& printer = TKVBPrinter::instance().printer();
    const bool valid = !order.empty() && std::ranges::all_of(order, [this](int page) {
        return page >= 1 && page <= pageCount();
    });
    if (!valid)
        return;
    printing_ = true;
    try {
        printer.setDocName(Title);
        QPainter painter;
        if (!painter.begin(&printer))
            throw std::runtime_error("Nie można rozpocząć wydruku na drukarce „" +
                                     printer.printerName().toStdString() + "”.");
        const QPageLayout paper = PrintableLayout(printer.pageLayout(), printer);
        const QRectF ink = pages_.inkBounds();
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0)
                printer.newPage();
            emit printingPage(order[i]);
            const TDrawMetaFile& picture = pages_.at(order[i] - 1);
            picture.play(painter, SheetOnPaper(paper, QSizeF(picture.width(), picture.height()),
                                               ink, printer.resolution()));
        }
    } catch (...) {
        printing_ = false;
        throw;
    }
    printing_ = false;
}
