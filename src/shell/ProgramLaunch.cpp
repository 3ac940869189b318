#include "shell/ProgramLaunch.h"

#include "msgbox/InfoBox.h"
#include "session/ProgramState.h"
#include "store/DataFolders.h"

#include <QProcess>
#include <QStandardPaths>

bool MayUpdateHere() {
    if (!IsInstalledCopy(ProgramFolder))
        return true;
    InfoBox(QString::fromUtf8(kUpdatedBySystemNotice));
    return false;
}

bool StartUpdater() {
    if (!MayUpdateHere())
        return false;
    const QString program = QString::fromStdString(ProgramFolder) + QStringLiteral("velupd");
    if (QProcess::startDetached(program, {}))
        return true;
    InfoBox(QStringLiteral("Nie można uruchomić programu aktualizacji:\r\n%1\r\nProgram Velunor "
                           "2006 działa dalej.")
                .arg(program));
    return false;
}

void StartCalculator() {
    for (const char* program : {"gnome-calculator", "kcalc", "galculator", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    InfoBox(QStringLiteral("Nie znaleziono programu kalkulatora."));
}
