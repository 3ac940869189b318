#include "shell/Succeeded.h"

#include "msgbox/ProgramNotices.h"
#include "session/Outcome.h"

bool Succeeded(const Outcome& outcome) {
    if (!outcome.done() && !outcome.why().empty())
        ProgramNotices().ShowInfo(QStringLiteral("Informacja - Błąd"),
                                  QString::fromStdString(outcome.why()), QStringLiteral("!"), 0);
    return outcome.done();
}
