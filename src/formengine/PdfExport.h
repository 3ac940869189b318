#pragma once

#include <QString>

class TPages;

// Writes the page pictures into a PDF file, one sheet of the page set-up's paper per picture,
// centred as printing centres it, text as text in embedded fonts. The file is either written whole
// or left as it was; a device, a FIFO or a read-only file is never written over; on failure `error`
// receives the reason in Polish.
bool WritePagesToPdf(const TPages& pages, const QString& path, const QString& title,
                     QString& error);

// The name proposed for the PDF of a return: "PIT-37 KOWALSKI JAN" gives
// "PIT-37_KOWALSKI_JAN_2006.pdf"; characters a file name cannot hold become "_".
QString PdfFileName(const QString& title);
