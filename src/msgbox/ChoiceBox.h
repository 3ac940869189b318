#pragma once

#include <QString>

// A question through the program-wide TKVBMessage: 1, 2 or 3 for the button chosen, -1 when
// the box was closed without one. An empty caption gives no button; Enter chooses the
// default button.
int ChoiceBox(const QString& text, const QString& button1, const QString& button2,
              const QString& button3 = QString(),
              const QString& caption = QStringLiteral("Informacja"), int defaultButton = 1);
