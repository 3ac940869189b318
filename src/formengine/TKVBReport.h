#pragma once

#include "formengine/TKVBComponent.h"

struct PaperSizeMM {
    int width;
    int height;
};
// The paper sizes of TPapersize: A4 210 × 297, A5 148 × 210, Legal 215 × 355, Letter 215 × 279.
PaperSizeMM PaperSize(TPapersize paper);

// The page format and title of the form that owns it.
class TKVBReport : public TKVBComponent {
public:
    std::string_view ClassName() const override { return "TKVBReport"; }
    const PropertyList& Properties() const override;

    // Margins in millimetres; one that is negative or does not fit on the paper is ignored.
    int LeftMarginMM() const { return leftMarginMM_; }
    int RightMarginMM() const { return rightMarginMM_; }
    int TopMarginMM() const { return topMarginMM_; }
    void setLeftMarginMM(int mm);
    void setRightMarginMM(int mm);
    void setTopMarginMM(int mm);

    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TPapersize Papersize = TPapersize::kvb_A4;
    std::string ReportTitle;

private:
    // The paper's size as it lies.
    PaperSizeMM sheet() const;

    int leftMarginMM_ = 0;
    int rightMarginMM_ = 0;
    int topMarginMM_ = 0;
};
