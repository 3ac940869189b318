#include "msgbox/InfoBox.h"

#include "msgbox/ProgramNotices.h"

void InfoBox(const QString& text, const QString& caption, int option) {
    ProgramNotices().ShowInfo(caption, text, QStringLiteral("i"), option);
}
