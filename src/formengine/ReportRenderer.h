#pragma once

#include "formengine/TKVBBand.h"
#include "formengine/TKVBReport.h"

#include <map>
#include <string>
#include <vector>

class TKVBDetailLink;
class TKVBPrinter;

// One rendering of a report, band by band, onto the pages of the printer object. Title bands
// first, then each detail band between its detail headers and footers (matched by Tag), then
// the report footers; page headers and footers on every page. A detail band whose fields hold
// further value rows is printed again for each row. Rendering changes the bands' Tag, Height
// and SecondBandResize: reports are rendered from throw-away copies.
class ReportRenderer {
public:
    ReportRenderer(TKVBReport& report, TKVBPrinter& printer);
    void render();

private:
    void sortBands();
    void printBand(TKVBBand& band);
    void printTagged(const std::vector<TKVBBand*>& bands, int tag);
    void printIfAny(TKVBBand* band);
    bool nextRow(TKVBBand& band);
    void drawBand(TKVBBand& band);
    void endPage();
    void newPage();
    int scaledHeight(const TKVBBand& band) const;

    TKVBReport& report_;
    TKVBPrinter& printer_;
    std::vector<TKVBBand*> titles_, pageHeaders_, detailHeaders_, details_, detailFooters_,
        pageFooters_, reportFooters_;
    int leftMargin_ = 0;
    int rightMargin_ = 0;
    int topMargin_ = 0;
    int usableHeight_ = 0;
    int y_ = 0;
    bool firstPage_ = true;
    std::map<const TKVBBand*, int> drawings_;            // for AltColor
    std::map<const TKVBDetailLink*, std::string> noted_; // a link's data field value
};
