#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPrinter;
class QWidget;

// The page set-up of "&Ustawienia drukarki", one for the whole process: the paper, how it lies
// and the margins within which every printed and every saved sheet is centred. Until the user
// changes it, it is A4 portrait with margins of kDefaultMarginMM, so no line of a sheet falls
// into the unprintable border of a usual printer. It is kept between runs in PageSetupFile().
inline constexpr double kDefaultMarginMM = 6.0;

QPageLayout PrinterPageLayout();
// Takes the set-up and keeps it in PageSetupFile().
void SetPrinterPageLayout(const QPageLayout& layout);

// The file that keeps the page set-up between runs: "drukarka.ini" in the program's folder, or
// in the user's config folder for an installed copy (store/DataFolders.h).
QString PageSetupFile();
// Keeps the set-up in `folder` from now on and reads it from there, as a start of the program
// would (tests keep theirs in a folder of their own).
void UsePageSetupFolder(const QString& folder);

// Gives the printer the set-up. The printer then draws from the paper's corner; the margins are
// kept by SheetOnPaper.
void ApplyPageSetup(QPrinter& printer);
// The set-up as the printer can print it: each margin at least the printer's unprintable
// border.
QPageLayout PrintableLayout(const QPageLayout& layout, const QPrinter& printer);

// The system's page set-up dialog on the printer of the process; OK keeps what was chosen.
bool EditPageSetup(QWidget* parent);

// Where a sheet of `sheet` pixels (96 per inch) lies on the paper of the layout, in pixels of
// `dpi` from the paper's corner: its ink (what its pages draw, in sheet pixels; the whole sheet
// when empty) centred within the margins, at its own size or evenly smaller where it would not
// fit.
QRectF SheetOnPaper(const QPageLayout& layout, const QSizeF& sheet, const QRectF& ink, double dpi);
