#include "shell/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>

// The help topics are a resource of a static library: registered before the first use.
static void registerHelpTopics() {
    Q_INIT_RESOURCE(shell);
}

namespace HelpWindow {

namespace {

QString contents() {
    QString list = QStringLiteral("<h2>Pomoc programu Velunor 2006</h2><ul>");
    for (const QString& file : QDir(QStringLiteral(":/help")).entryList({"*.html"}))
        list += "<li>" + file.chopped(5) + "</li>";
    return list + "</ul>";
}

} // namespace

QString topicText(const QString& topic) {
    static const bool registered = (registerHelpTopics(), true);
    (void)registered;
    QFile file(":/help/" + topic + ".html");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void showTopic(const QString& topic) {
    static QPointer<QTextBrowser> window;
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(520, 420);
    }
    const QString text = topicText(topic);
    window->setWindowTitle(QStringLiteral("Pomoc - ") + topic);
    window->setHtml(text.isEmpty() ? contents() : text);
    window->show();
    window->raise();
}

} // namespace HelpWindow
