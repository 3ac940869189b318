#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// velcli render PAGE OUT.png [--set FILE [--section SECTION]] [--dpi N]: one page as it prints,
// its fields showing the section's values (a field the section has no key for shows its clear
// value, and so does every field without a set), written whole into a PNG of N pixels per inch
// (96 unless given). The section defaults to the form's first page (PIT37a for PIT37b).
// Returns the exit code; on a usage error (2) it prints only what was wrong.
int RenderPage(const std::vector<std::string>& args, std::ostream& err);
