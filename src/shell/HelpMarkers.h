#pragma once

#include <QList>
#include <QString>

#include <string>

class PageWindow;

// The online-help markers: green "?" buttons on the sheets, each opening the help on what its
// place of the sheet asks for. They are listed in "in.r76" beside the program, one section per
// form named by its first page:
//     [PIT37a]
//     ILE=2
//     L1=Część A - miejsce i cel składania zeznania|1#724#152#pomoc:PIT-37/czesc-A##
//     L2=...
// An entry is a title, "|", then the page of the form (1 for page a), the left and the top of
// the marker on the page and the address it opens, separated by "#" and ended by "##".

struct HelpEntry {
    QString title;
    int page = 0; // 0 when the entry names no page
    int left = 0;
    int top = 0;
    QString address;
};

HelpEntry ParseHelpEntry(const QString& line);
// The entries of the form of the window named (its section name: PIT37a, PITMa_M ...); none for
// a name outside the main page table, such as a further PIT/O "PITOa_1". Of the keys L1 to
// L(n+1), n being ILE, those the section holds, in the order of their numbers.
QList<HelpEntry> LoadHelpEntries(const std::string& file, const QString& windowName);
// "in.r76" in the program folder.
std::string HelpMarkersFile();

// The property of a help marker that holds the address it opens.
inline constexpr const char* kHelpAddress = "helpAddress";

// Places the markers of the window's page anew, on every instance of a form those of its first
// instance; nothing without a window.
void PlaceHelpMarkers(PageWindow* window);
// "&Aktywna pomoc on-line" switched: on, the active page window gets its markers; off, every
// page window loses them.
void SwitchHelpMarkers(bool on, PageWindow* active, const QList<PageWindow*>& pages);
