#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Qt's own Polish texts, from the translations installed with Qt (Debian's
// qt6-translations-l10n): the standard buttons, the print, page set-up, file and colour dialogs
// and the context menus of text boxes. The program's own texts are Polish already. Kept in the
// header so that velupd, which does not use the message boxes, loads them the same way.
inline bool InstallPolishQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
