#pragma once

#include <QString>

// The web addresses the program opens: settings kept in this one place.
namespace WebPages {

inline const QString kMakerSite = QStringLiteral("https://www.velunor.example");
inline const QString kNewspaperSite = QStringLiteral("https://www.kwelmar.example");

// A page of the maker's site by its path ("/klik/403").
QString makerPage(const QString& path);
// Opens the address in the user's browser; a failure is not the program's business.
void open(const QString& address);

} // namespace WebPages
