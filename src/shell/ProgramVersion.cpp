#include "shell/ProgramVersion.h"

QString ProgramVersion() {
    return QStringLiteral("wersja " VELUNOR_VERSION);
}
