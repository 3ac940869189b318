#include "formengine/ReportRenderer.h"

#include "formengine/ControlDrawing.h"
#include "formengine/FontMapping.h"
#include "formengine/TKVBControl.h"
#include "formengine/TKVBDetailLink.h"
#include "formengine/TKVBField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBPrinter.h"

#include <algorithm>
#include <cmath>

namespace {

// Millimetres to device pixels, to the nearest pixel with halves to even.
int Margin(int resolution, int millimetres, int offset) {
    return int(std::nearbyint(resolution / 25.4 * millimetres + 0.5 - offset));
}

// What the field prints after its next NextValue.
std::string NextPrintText(const TKVBField& field) {
    const auto& values = field.Values();
    if (values.size() < 2)
        return field.PrintText();
    const auto next = std::size_t(field.RowIndex()) + 1;
    return next < values.size() ? values[next] : field.NoValue;
}

} // namespace

ReportRenderer::ReportRenderer(TKVBReport& report, TKVBPrinter& printer)
    : report_(report)
    , printer_(printer) {}

void ReportRenderer::render() {
    sortBands();
    leftMargin_ = Margin(printer_.resolutionX, report_.LeftMarginMM(), printer_.offsetX);
    topMargin_ = Margin(printer_.resolutionY, report_.TopMarginMM(), printer_.offsetY);
    rightMargin_ = Margin(printer_.resolutionX, report_.RightMarginMM(), 0);
    usableHeight_ = printer_.pageHeight;
    for (const TKVBBand* footer : pageFooters_)
        usableHeight_ -= scaledHeight(*footer);
    y_ = 99999;
    firstPage_ = true;

    for (TKVBBand* title : titles_)
        printBand(*title);
    for (TKVBBand* detail : details_) {
        const int tag = detail->Tag;
        printTagged(detailHeaders_, tag);
        printBand(*detail);
        printTagged(detailFooters_, tag);
    }
    for (TKVBBand* footer : reportFooters_)
        printBand(*footer);
    endPage();
}

void ReportRenderer::sortBands() {
    auto bands = report_.Owner().ComponentsOf<TKVBBand>();
    // Bands with equal tops keep their component order.
    std::ranges::stable_sort(bands, {}, &TKVBBand::Top);
    int group = 0;
    const TKVBBand* previous = nullptr;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        TKVBBand& band = *bands[i];
        const int position = int(i) + 1;
        const auto previousType = previous ? previous->BandType : TKVBBandType::kvb_Title;
        switch (band.BandType) {
        case TKVBBandType::kvb_Title:
            titles_.push_back(&band);
            break;
        case TKVBBandType::kvb_PageHeader:
            pageHeaders_.push_back(&band);
            break;
        case TKVBBandType::kvb_DetailHeader:
            band.Tag = group = position;
            detailHeaders_.push_back(&band);
            break;
        case TKVBBandType::kvb_Detail:
            if (previousType == TKVBBandType::kvb_DetailHeader)
                band.Tag = group;
            else
                group = position;
            details_.push_back(&band);
            break;
        case TKVBBandType::kvb_DetailFooter:
            if (previousType == TKVBBandType::kvb_Detail)
                band.Tag = group;
            detailFooters_.push_back(&band);
            break;
        case TKVBBandType::kvb_PageFooter:
            pageFooters_.push_back(&band);
            break;
        case TKVBBandType::kvb_ReportFooter:
            reportFooters_.push_back(&band);
            break;
        case TKVBBandType::kvb_NewPage:
            details_.push_back(&band);
            break;
        case TKVBBandType::kvb_GroupHeader:
        case TKVBBandType::kvb_GroupFooter:
            break;
        }
        previous = &band;
    }
}

void ReportRenderer::printTagged(const std::vector<TKVBBand*>& bands, int tag) {
    if (tag == 0)
        return;
    for (TKVBBand* band : bands)
        if (band->Tag == tag)
            printBand(*band);
}

void ReportRenderer::printIfAny(TKVBBand* band) {
    if (band)
        printBand(*band);
}

void ReportRenderer::printBand(TKVBBand& band) {
    if (band.BandType == TKVBBandType::kvb_NewPage) {
        endPage();
        return;
    }
    const bool detail = band.BandType == TKVBBandType::kvb_Detail;
    TKVBDetailLink* link = band.DetailLink();
    const TKVBField* data = link ? link->DataSource : nullptr;
    do {
        if (scaledHeight(band) + y_ > usableHeight_) {
            endPage();
            newPage();
            if (detail)
                printTagged(detailHeaders_, band.Tag);
            if (data) {
                noted_[link] = data->PrintText();
                printIfAny(link->GroupHeader);
            }
        }
        if (data) {
            const auto noted = noted_.find(link);
            if (noted == noted_.end() || noted->second != data->PrintText()) {
                noted_[link] = data->PrintText();
                printIfAny(link->GroupHeader);
            }
        }
        drawBand(band);
        if (data && NextPrintText(*data) != noted_[link])
            printIfAny(link->GroupFooter);
    } while (detail && nextRow(band));
}

// Moves every control of the band to its next value row; true when any has one to print,
// and then the band grows by SecondBandResize once.
bool ReportRenderer::nextRow(TKVBBand& band) {
    bool more = false;
    for (TKVBControl* control : band.Controls())
        more = control->NextValue() || more;
    if (more) {
        band.Height += band.SecondBandResize;
        band.SecondBandResize = 0;
    }
    return more;
}

void ReportRenderer::drawBand(TKVBBand& band) {
    KVBCanvas& canvas = printer_.canvas();
    const DeviceScale& scale = printer_.scale;
    const int top = y_ == 0 ? topMargin_ : y_;
    const int left = scale.toDeviceX(band.Left) + leftMargin_;
    const int right = scale.toDeviceX(band.Width) - rightMargin_;
    QRect rect(QPoint(left, top), QPoint(right - 1, top + scaledHeight(band) - 1));
    if (band.AltColor && ++drawings_[&band] % 2 == 0)
        canvas.draw(FillCommand{rect, ToQColor(band.Color)});
    report_.Owner().PagesOutput = printer_.pageCount();
    rect = DrawBandControls(canvas, band, rect, scale, TextSource::PrintText, band.ClipMode);
    y_ = rect.bottom() + 2; // one pixel below the band
}

void ReportRenderer::endPage() {
    y_ = usableHeight_;
    for (TKVBBand* footer : pageFooters_)
        drawBand(*footer);
}

void ReportRenderer::newPage() {
    if (!firstPage_)
        printer_.newPage();
    firstPage_ = false;
    y_ = 0;
    for (TKVBBand* header : pageHeaders_)
        drawBand(*header);
}

int ReportRenderer::scaledHeight(const TKVBBand& band) const {
    return printer_.scale.toDeviceY(band.Height);
}
