#pragma once

#include <string>

// What poppler's pdfinfo and pdftotext read from a PDF file.

// The number of pages, or -1 when the file does not read as a PDF.
int PdfPageCount(const std::string& pdf);
// One line of pdfinfo's report ("Title", "Page size"), without its label; empty when missing.
std::string PdfInfo(const std::string& pdf, const std::string& label);
// The text of pages first to last in their layout (every page when first is 0).
std::string PdfText(const std::string& pdf, int first = 0, int last = 0);
// The top left corner, in points, of the first word of the page that begins with `word`;
// {-1, -1} when there is none.
std::pair<double, double> PdfWordAt(const std::string& pdf, int page, const std::string& word);
