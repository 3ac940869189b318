#include "shell/WebPages.h"

#include <QDesktopServices>
#include <QUrl>

namespace WebPages {

QString makerPage(const QString& path) {
    return kMakerSite + path;
}

void open(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace WebPages
