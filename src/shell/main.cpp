#include "formengine/FontMapping.h"
#include "msgbox/PolishQtTranslations.h"
#include "msgbox/ProgramNotices.h"
#include "msgbox/VelunorApplication.h"
#include "printing/FindValuesTooLong.h"
#include "session/ProgramState.h"
#include "shell/ProgramStyle.h"
#include "shell/TFormOkno_glowne.h"
#include "shell/TSplashScreen.h"

#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Użycie:\n"
    "  velunor2006 [PLIK.ip6]   uruchamia program Velunor 2006; z plikiem zestawu danych\n"
    "                           otwiera ten zestaw (zestaw spoza folderu zestawów programu\n"
    "                           po pytaniu kopiuje do niego)\n"
    "  velunor2006 --help       wypisuje ten opis\n"
    "  velunor2006 --version    wypisuje wersję programu\n";

} // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that they work without a display.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("velunor2006 (Velunor 2006) " VELUNOR_VERSION "\n", stdout);
        return 0;
    }
    VelunorApplication app(argc, argv); // takes Qt's own options out of argv
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(QLatin1Char('-')))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Velunor 2006"));
    InstallPolishQtTranslations();
    QApplication::setStyle(new ProgramStyle);
    InstallFontSubstitutes(); // the sheets' Arial and MS Sans Serif drawn with Liberation fonts
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ProgramFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    ProgramNotices(); // the exception handler, before the first window
    // "Sprawdź zeznanie" and the check before printing name the values paper would cut.
    SetValuesTooLongFinder(FindValuesTooLong);
    try {
        ChooseDataFolders();
    } catch (const std::exception&) {
        // a folder that cannot be made is reported when the first set is created
    }

    if (args.isEmpty()) { // a set given to open goes straight to it
        TSplashScreen splash;
        splash.exec();
        if (splash.splashResult() == 2)
            return 0;
    }
    TFormOkno_glowne window;
    if (!args.isEmpty())
        window.setStartFile(args[0]);
    QObject::connect(&window, &TFormOkno_glowne::terminationRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window.showMaximized();
    return app.exec();
}
