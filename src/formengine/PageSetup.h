#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

class QPrinter;
class QWidget;

// The page set-up of "&Ustawienia drukarki", one for the whole process: the paper, how it lies
// and the margins that every printed and every saved sheet keeps. Until the user changes it, it
// is A4 portrait without margins, so a form prints at its own size from the paper's corner.
QPageLayout PrinterPageLayout();
void SetPrinterPageLayout(const QPageLayout& layout);

// Gives the printer the set-up. The printer then draws from the paper's corner; the margins are
// kept by SheetOnPaper.
void ApplyPageSetup(QPrinter& printer);

// The system's page set-up dialog on the printer of the process; OK keeps what was chosen.
bool EditPageSetup(QWidget* parent);

// Where a sheet of the given size in millimetres lies on the paper of the layout, in pixels of
// `dpi` from the paper's corner: from the top left margin, at its own size, or evenly smaller
// where it would not fit within the margins.
QRectF SheetOnPaper(const QPageLayout& layout, const QSizeF& sheetMM, double dpi);
