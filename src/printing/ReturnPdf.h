#pragma once

#include <string>
#include <vector>

// The PDF of a set as its print preview shows it: the set opened as the start dialog opens it,
// every form recomputed as printing recomputes it (in memory only: the set file stays as it
// was), then the pages of the forms in printing order, each a printable copy of its page.
// `forms` names the forms as PrintBoxName does (PIT37, PITO, PITM_M); none means the forms the
// choice window ticks. The PDF is written whole or not at all. On failure `error` receives the
// reason in Polish.
bool WriteReturnPdf(const std::string& setPath, const std::string& pdfPath,
                    const std::vector<std::string>& forms, std::string& error);
