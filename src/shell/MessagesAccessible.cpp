#include "shell/MessagesAccessible.h"

#include "shell/MessagesPanel.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

QString plain(const QString& markup) {
    QString text = markup;
    text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags).trimmed();
}

MessagesPanel* panelOf(QWidget* label) {
    for (QWidget* w = label->parentWidget(); w; w = w->parentWidget())
        if (auto* panel = qobject_cast<MessagesPanel*>(w))
            return panel;
    return nullptr;
}

// The panel's label: its messages as plain text, its links as actions.
class MessagesAccessible : public QAccessibleWidget {
public:
    explicit MessagesAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const MessagesPanel* panel = panelOf(widget());
        if (t == QAccessible::Name)
            return QStringLiteral("Komunikaty");
        if ((t == QAccessible::Description || t == QAccessible::Value) && panel)
            return QTextDocumentFragment::fromHtml(static_cast<QLabel*>(widget())->text())
                .toPlainText()
                .trimmed();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (const MessagesPanel* panel = panelOf(widget()))
            for (const PanelLinkAction& link : PanelLinkActions(panel->markup()))
                names << link.name;
        return names;
    }
    void doAction(const QString& name) override {
        MessagesPanel* panel = panelOf(widget());
        if (panel)
            for (const PanelLinkAction& link : PanelLinkActions(panel->markup()))
                if (link.name == name) {
                    emit panel->linkClicked(link.target);
                    return;
                }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* messagesFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object->objectName() == QLatin1String("LinkLabel"))
        if (auto* label = qobject_cast<QLabel*>(object); label && panelOf(label))
            return new MessagesAccessible(label);
    return nullptr;
}

} // namespace

QList<PanelLinkAction> PanelLinkActions(const QString& markup) {
    static const QRegularExpression title(QStringLiteral("<b>(.*?)</b>"));
    static const QRegularExpression link(QStringLiteral("<link=([^>]*)>(.*?)</link>"));
    QList<PanelLinkAction> actions;
    for (const QString& message : markup.split(QStringLiteral("\r\n"))) {
        const QString heading = plain(title.match(message).captured(1));
        for (auto it = link.globalMatch(message); it.hasNext();) {
            const auto found = it.next();
            const QString text = plain(found.captured(2));
            actions.append(
                {heading.isEmpty() ? text : text + QLatin1Char(' ') + heading, found.captured(1)});
        }
    }
    return actions;
}

void InstallMessagesAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(messagesFactory);
        return true;
    }();
    (void)installed;
}
