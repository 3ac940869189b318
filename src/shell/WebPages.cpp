#include "shell/WebPages.h"

#include "session/ProgramState.h"
#include "store/WebAddresses.h"

#include <QDesktopServices>
#include <QUrl>

namespace WebPages {

namespace {

const WebAddresses& addresses() {
    static const WebAddresses web = LoadWebAddresses(ProgramFolder, SettingsFolder);
    return web;
}

} // namespace

QString makerSite() {
    return QString::fromStdString(addresses().makerSite);
}

QString newspaperSite() {
    return QString::fromStdString(addresses().newspaperSite);
}

QString makerPage(const QString& path) {
    return QString::fromStdString(addresses().makerPage(path.toStdString()));
}

void open(const QString& address) {
    const QUrl url(address.trimmed());
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

} // namespace WebPages
