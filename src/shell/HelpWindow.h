#pragma once

#include <QString>

// The program's help: topics by name, shown in one help window.
namespace HelpWindow {

// Shows the topic ("PIT-37"); an unknown topic shows the list of topics.
void showTopic(const QString& topic);
// The topic's HTML, empty when there is none.
QString topicText(const QString& topic);

} // namespace HelpWindow
