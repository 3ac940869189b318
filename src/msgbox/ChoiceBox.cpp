#include "msgbox/ChoiceBox.h"

#include "msgbox/ProgramNotices.h"

int ChoiceBox(const QString& text, const QString& button1, const QString& button2,
              const QString& button3, const QString& caption, int defaultButton) {
    return ProgramNotices().ShowChoose(caption, text, button1, button2, button3, defaultButton);
}
