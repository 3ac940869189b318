#pragma once

#include <QString>

// The web addresses velmain opens, from the settings both programs share (velunor.ini beside
// the program, read once at the first use).
namespace WebPages {

QString makerSite();
QString newspaperSite();
// A page of the maker's site by its path ("/klik/403").
QString makerPage(const QString& path);
// Opens an http or https address in the user's browser; anything else is not opened, and a
// failure is not the program's business.
void open(const QString& address);

} // namespace WebPages
