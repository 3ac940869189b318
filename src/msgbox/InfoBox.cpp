#include "msgbox/InfoBox.h"

#include "msgbox/ProgramMessage.h"

void InfoBox(const QString& text, const QString& caption, int option) {
    ProgramMessage().ShowInfo(caption, text, QStringLiteral("i"), option);
}
