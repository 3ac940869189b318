#include "shell/HelpMarkers.h"

#include "fields/ProgramState.h"
#include "pages/PageWindow.h"
#include "shell/HelpWindow.h"
#include "store/Store.h"

#include <QToolButton>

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
    Store& store = Store::instance();
    const int count = wholeNumber(QString::fromStdString(store.readKey(file, section, "ILE", "0")));
    if (count <= 0)
        return {};
    QList<HelpEntry> entries;
    // The keys L1 to L(n+1) are read; a key that is missing reads as empty and names no page.
    for (int i = 1; i <= count + 1; ++i) {
        const std::string line = store.readKey(file, section, "L" + std::to_string(i), "");
        entries.append(ParseHelpEntry(QString::fromStdString(line)));
    }
    return entries;
}

std::string HelpMarkersFile() {
    return ProgramFolder + "in.r76";
}

// The markers are children of the sheet, which scrolls inside the window: a marker at the
// entry's page position therefore stands at that position less the scroll position.
void PlaceHelpMarkers(PageWindow* window) {
    if (!window)
        return;
    window->removeMarkers(kHelpMarkerTag);
    const QString form = firstInstanceName(window->objectName());
    for (const HelpEntry& entry : LoadHelpEntries(HelpMarkersFile(), form)) {
        if (entry.page != window->pageNumber())
            continue;
        QToolButton* marker =
            window->addMarker(kHelpMarkerTag, QStringLiteral("?"), kGreen,
                              QPoint(entry.left, entry.top), entry.title + "|" + entry.address);
        QObject::connect(marker, &QToolButton::clicked, marker,
                         [address = entry.address] { HelpWindow::openAddress(address); });
    }
}

void SwitchHelpMarkers(bool on, PageWindow* active, const QList<PageWindow*>& pages) {
    if (on) {
        PlaceHelpMarkers(active);
        return;
    }
    for (PageWindow* page : pages)
        page->removeMarkers(kHelpMarkerTag);
}
