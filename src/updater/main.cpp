#include "msgbox/PolishQtTranslations.h"
#include "store/DataFolders.h"
#include "updater/ConsoleUpdate.h"
#include "updater/TWizardForm.h"
#include "updater/UpdateSettings.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Użycie:\n"
    "  velupd [01]                  okno aktualizacji programu Velunor 2006; 01 rozpoczyna\n"
    "                               sprawdzanie od razu\n"
    "  velupd --console [--check]   aktualizacja bez okna, każdy komunikat w osobnym wierszu;\n"
    "                               --check tylko sprawdza, czy są pliki do pobrania\n"
    "  velupd --help                wypisuje ten opis\n"
    "  velupd --version             wypisuje wersję programu\n";

std::string programFolder() {
    return QCoreApplication::applicationDirPath().toStdString() + "/";
}

int runConsole(int argc, char* argv[], const std::vector<std::string>& options) {
    QCoreApplication application(argc, argv);
    if (options.size() > 1 || (options.size() == 1 && options[0] != "--check")) {
        std::cerr << kUsage;
        return 2;
    }
    const auto folder = programFolder();
    if (IsInstalledCopy(folder)) {
        std::cerr << kUpdatedBySystemNotice << '\n';
        return 1;
    }
    return RunConsoleUpdate(folder, LoadUpdateSettings(folder), !options.empty(), std::cout);
}

int runWizard(int argc, char* argv[], bool checkAtOnce) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aktualizacja"));
    InstallPolishQtTranslations();
    const auto folder = programFolder();
    if (IsInstalledCopy(folder)) {
        QMessageBox::information(nullptr, QStringLiteral("Aktualizacja programu Velunor 2006"),
                                 QString::fromUtf8(kUpdatedBySystemNotice));
        return 1;
    }
    TWizardForm form(folder, LoadUpdateSettings(folder), checkAtOnce);
    form.show();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "velupd (Velunor 2006) " VELUNOR_VERSION "\n";
        return 0;
    }
    if (!args.empty() && args[0] == "--console")
        return runConsole(argc, argv, {args.begin() + 1, args.end()});
    // A last argument "01" (given by velmain) starts a check at once.
    return runWizard(argc, argv, !args.empty() && args.back() == "01");
}
