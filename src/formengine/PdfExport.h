#pragma once

#include <QString>

class TPages;

// Writes the page pictures into a PDF file, one sheet of the picture's paper size (A4 for the
// forms) per picture, text as text in embedded fonts. The file is either written whole or left
// as it was; on failure `error` receives the reason in Polish.
bool WritePagesToPdf(const TPages& pages, const QString& path, const QString& title,
                     QString& error);
