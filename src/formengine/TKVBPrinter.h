#pragma once

#include "formengine/DeviceScale.h"
#include "formengine/KVBCanvas.h"
#include "formengine/KVBTypes.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class PainterCanvas;
class QPainter;
class QPrinter;
class TDrawMetaFile;
class TPages;

// The one printer object of the process, between the renderer and its two outputs: in
// picture mode pages become pictures in a page list (96 pixels per inch, A4 793 × 1122);
// in printer mode they go to the system printer at its own resolution, each sheet placed on the
// paper as the page set-up says.
class TKVBPrinter : public QObject {
    Q_OBJECT
public:
    // Made at first use, freed when the application ends.
    static TKVBPrinter& instance();

    bool pictureMode() const { return pictureMode_; }
    void setPictureMode(bool on) { pictureMode_ = on; }
    // The list that receives pictures; it belongs to whoever passes it in.
    void setPageList(TPages* pages);
    // Called by the owner of a list before it frees it.
    static void forgetPageList(const TPages* pages);

    void updateMetrics();
    void beginDocument();
    void newPage();
    // Where the current page is drawn. In picture mode a page is started when there is none;
    // without a page list it throws std::runtime_error with a Polish text.
    KVBCanvas& canvas();
    void endDocument();
    // Pictures in the list, or the number of the printer's current page.
    int pageCount() const;

    // How the report's sheet lies; the paper lies as the page set-up says.
    TPrinterOrientation orientation() const { return orientation_; }
    void setOrientation(TPrinterOrientation orientation);
    // The report's sheet; the printer keeps the paper it is set up with.
    TPapersize paperSize() const { return paperSize_; }
    void setPaperSize(TPapersize paper);
    // Where the document's pages put ink, in sheet pixels: printed sheets are centred by it.
    void setSheetInk(const QRectF& ink) { ink_ = ink; }
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    // The system printer, set up at first use.
    QPrinter& printer();

    // Metrics of the current mode, in device pixels.
    int offsetX = 0;
    int offsetY = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int resolutionX = 96;
    int resolutionY = 96;
    DeviceScale scale;

signals:
    // A print job went to the printer (printer mode).
    void jobStarted(const QString& title);
    // A page was started: a new picture, or a new sheet on the printer.
    void pageStarted(int pageCount);

private:
    TKVBPrinter();
    ~TKVBPrinter() override;
    static void freeInstance();
    QSizeF sheetMM() const;
    void placeSheet();

    bool pictureMode_ = true;
    TPages* pages_ = nullptr;
    TDrawMetaFile* current_ = nullptr;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    TPapersize paperSize_ = TPapersize::kvb_A4;
    QString title_;
    QRectF ink_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> printerPainter_;
    std::unique_ptr<PainterCanvas> printerCanvas_;
    int printerPage_ = 0;
};
