#pragma once

#include <QString>
#include <QStringList>

// A link of the messages panel as assistive technology offers it: an action named by the
// link's text and the title of its message ("POKAŻ >>> PIT-37, Poz.87. Składki na ubezpieczenia
// społeczne"), which does what a click on the link does.
struct PanelLinkAction {
    QString name;
    QString target;
};

// The links of the panel's mark-up, in reading order.
QList<PanelLinkAction> PanelLinkActions(const QString& markup);

// The messages panel's text, readable by assistive technology, its links as actions. Installed
// once; the panel asks for it.
void InstallMessagesAccessibility();
