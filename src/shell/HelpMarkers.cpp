#include "shell/HelpMarkers.h"

#include "pages/PageWindow.h"
#include "session/ProgramState.h"
#include "shell/HelpWindow.h"
#include "store/IniDocument.h"
#include "store/RegularFile.h"
#include "store/Windows1250.h"

#include <QToolButton>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>

namespace {

const QColor kGreen(0, 193, 0);

// A number that does not read as a whole number counts as 0.
int wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The spouse's PIT/M and PIT/X take the markers of the taxpayer's form.
QString formSection(const QString& windowName) {
    if (windowName == QLatin1String("PITMa_M") || windowName == QLatin1String("PITXa_M"))
        return windowName.chopped(2);
    return windowName;
}

// A further instance of a form ("PITOa_1", "PITBa_2") has the markers of the form's first
// page; the spouse's "PITMa_M" keeps its name.
QString firstInstanceName(const QString& windowName) {
    const QString suffix = windowName.section(QLatin1Char('_'), 1);
    bool number = false;
    suffix.toInt(&number);
    return number ? windowName.section(QLatin1Char('_'), 0, 0) : windowName;
}

// The number n of a key "Ln" (no leading zero); 0 for any other key.
long long entryNumber(std::string_view key) {
    if (key.size() < 2 || (key[0] != 'L' && key[0] != 'l') || key[1] == '0' || key.size() > 12)
        return 0;
    long long number = 0;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? number : 0;
}

// The entries L1 to L(n+1) of a section, n being its ILE, as far as the section holds them, in
// the order of their numbers. A missing key would place no marker and gives no entry, so an
// ILE far above the keys present costs nothing.
QList<HelpEntry> readEntries(const IniDocument& file, const std::string& section) {
    const auto ile = file.value(section, "ILE");
    const long long count = wholeNumber(QString::fromStdString(ile.value_or("0")));
    if (count <= 0)
        return {};
    std::vector<std::pair<long long, std::string>> lines;
    for (const std::string& key : file.keyNames(section))
        if (const long long n = entryNumber(key); n >= 1 && n <= count + 1)
            lines.emplace_back(n, *file.value(section, key));
    std::ranges::sort(lines, {}, [](const auto& line) { return line.first; });
    QList<HelpEntry> entries;
    for (const auto& [number, bytes] : lines)
        entries.append(ParseHelpEntry(QString::fromStdString(Windows1250::toUtf8(bytes))));
    return entries;
}

long long nowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The file is read and each form's entries parsed once per version of the file: the markers are
// placed anew at every refresh. A file changed within a second of its reading may have changed
// again without its times showing it, so it is read again until it has rested.
class HelpFileCache {
public:
    const QList<HelpEntry>& entries(const std::string& path, const std::string& section) {
        const FileStamp stamp = StampOf(path);
        const bool rested = std::max(stamp.modifiedNs, stamp.changedNs) + kRestNs < readAt_;
        if (path != path_ || stamp != stamp_ || !rested) {
            readAt_ = nowNs();
            const FileContent content = ReadRegularFile(path);
            document_ = IniDocument(content.bytes); // an unreadable file has no entries
            path_ = path;
            stamp_ = content.status == FileContent::Status::Read ? content.stamp : stamp;
            sections_.clear();
        }
        auto found = sections_.find(section);
        if (found == sections_.end())
            found = sections_.emplace(section, readEntries(document_, section)).first;
        return found->second;
    }

private:
    static constexpr long long kRestNs = 1'000'000'000;
    std::string path_;
    FileStamp stamp_;
    long long readAt_ = 0;
    IniDocument document_;
    std::map<std::string, QList<HelpEntry>> sections_;
};

} // namespace

HelpEntry ParseHelpEntry(const QString& line) {
    HelpEntry entry;
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    entry.title = line.left(bar);
    if (bar < 0)
        return entry;
    QString rest = line.mid(bar + 1);
    const qsizetype end = rest.indexOf(QStringLiteral("##"));
    if (end >= 0)
        rest.truncate(end);
    const QStringList fields = rest.split(QLatin1Char('#'));
    entry.page = wholeNumber(fields.value(0));
    entry.left = wholeNumber(fields.value(1));
    entry.top = wholeNumber(fields.value(2));
    entry.address = fields.value(3).trimmed();
    return entry;
}

QList<HelpEntry> LoadHelpEntries(const std::string& file, const QString& windowName) {
    const std::string section = formSection(windowName).toStdString();
    if (MainPageIndexOf(section) < 0)
        return {};
    static HelpFileCache cache;
    return cache.entries(file, section);
}

std::string HelpMarkersFile() {
    return ProgramFolder + "in.r76";
}

// The markers are children of the sheet, which scrolls inside the window: a marker at the
// entry's page position therefore stands at that position less the scroll position.
void PlaceHelpMarkers(PageWindow* window) {
    if (!window)
        return;
    const QString form = firstInstanceName(window->objectName());
    window->replaceMarkers(MarkerTag::Help, [&] {
        for (const HelpEntry& entry : LoadHelpEntries(HelpMarkersFile(), form)) {
            if (entry.page != window->pageNumber())
                continue;
            QToolButton* marker = window->addMarker(MarkerTag::Help, QStringLiteral("?"), kGreen,
                                                    QPoint(entry.left, entry.top), entry.title);
            marker->setProperty(kHelpAddress, entry.address);
            QObject::connect(marker, &QToolButton::clicked, marker,
                             [address = entry.address] { HelpWindow::openAddress(address); });
        }
    });
}

void SwitchHelpMarkers(bool on, PageWindow* active, const QList<PageWindow*>& pages) {
    if (on) {
        PlaceHelpMarkers(active);
        return;
    }
    for (PageWindow* page : pages)
        page->removeMarkers(MarkerTag::Help);
}
