#include "formengine/TKVBReport.h"

#include <array>
#include <utility>

PaperSizeMM PaperSize(TPapersize paper) {
    static constexpr std::array<PaperSizeMM, 4> sizes = {
        {{210, 297}, {148, 210}, {215, 355}, {215, 279}}};
    return sizes[std::size_t(paper)];
}

namespace {

template <int (TKVBReport::*Get)() const, void (TKVBReport::*Set)(int)>
PropertyInfo Margin(std::string name) {
    return Published<TKVBReport>(
        std::move(name), [](const TKVBReport& r) { return PropertyValue::Integer((r.*Get)()); },
        [](TKVBReport& r, const PropertyValue& v) { (r.*Set)(ToInt(v)); });
}

} // namespace

const PropertyList& TKVBReport::Properties() const {
    using R = TKVBReport;
    static const PropertyList list =
        Concat(TKVBComponent::Properties(),
               {
                   Published("Orientation", &R::Orientation),
                   Published("Papersize", &R::Papersize),
                   Margin<&R::LeftMarginMM, &R::setLeftMarginMM>("LeftMarginMM"),
                   Margin<&R::RightMarginMM, &R::setRightMarginMM>("RightMarginMM"),
                   Margin<&R::TopMarginMM, &R::setTopMarginMM>("TopMarginMM"),
                   Published("ReportTitle", &R::ReportTitle),
               });
    return list;
}

PaperSizeMM TKVBReport::sheet() const {
    PaperSizeMM size = PaperSize(Papersize);
    if (Orientation == TPrinterOrientation::poLandscape)
        std::swap(size.width, size.height);
    return size;
}

void TKVBReport::setLeftMarginMM(int mm) {
    if (mm >= 0 && mm < sheet().width)
        leftMarginMM_ = mm;
}

void TKVBReport::setRightMarginMM(int mm) {
    if (mm >= 0 && mm < sheet().width)
        rightMarginMM_ = mm;
}

void TKVBReport::setTopMarginMM(int mm) {
    if (mm >= 0 && mm < sheet().height)
        topMarginMM_ = mm;
}
