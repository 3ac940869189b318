#pragma once

#include <QString>

// A notice (kind "i") through the program-wide TKVBMessage.
void InfoBox(const QString& text, const QString& caption = QStringLiteral("Informacja"),
             int option = 0);
