#include "fields/ProgramState.h"
#include "formengine/FontMapping.h"
#include "msgbox/PolishQtTranslations.h"
#include "msgbox/ProgramNotices.h"
#include "msgbox/VelunorApplication.h"
#include "printing/FindValuesTooLong.h"
#include "shell/ProgramStyle.h"
#include "shell/TFormOkno_glowne.h"
#include "shell/TSplashScreen.h"
#include "store/SetFiles.h"

#include <QLocale>

int main(int argc, char* argv[]) {
    VelunorApplication app(argc, argv);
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
        CreateSaveFolder(SaveFolder());
    } catch (const std::exception&) {
        // a folder that cannot be made is reported when the first set is created
    }

    {
        TSplashScreen splash;
        splash.exec();
        if (splash.splashResult() == 2)
            return 0;
    }
    TFormOkno_glowne window;
    QObject::connect(&window, &TFormOkno_glowne::terminationRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    window.showMaximized();
    return app.exec();
}
