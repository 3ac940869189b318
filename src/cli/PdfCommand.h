#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// velcli pdf FILE OUT.pdf [--forms LIST]: the set as its print preview shows it, written whole
// into a PDF (see WriteReturnPdf); LIST names forms separated by commas (PIT37,PITO,PITD).
// Returns the exit code; on a usage error (2) it prints only what was wrong.
int PdfCommand(const std::vector<std::string>& args, std::ostream& err);
