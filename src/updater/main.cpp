#include "msgbox/PolishQtTranslations.h"
#include "updater/ConsoleUpdate.h"
#include "updater/TWizardForm.h"
#include "updater/UpdateSettings.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

std::string programFolder() {
    return QCoreApplication::applicationDirPath().toStdString() + "/";
}

int runConsole(int argc, char* argv[], const std::vector<std::string>& options) {
    QCoreApplication application(argc, argv);
    if (options.size() > 1 || (options.size() == 1 && options[0] != "--check")) {
        std::cerr << "Użycie: velupd --console [--check]\n";
        return 2;
    }
    const auto folder = programFolder();
    return RunConsoleUpdate(folder, LoadUpdateSettings(folder), !options.empty(), std::cout);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--console")
        return runConsole(argc, argv, {args.begin() + 1, args.end()});
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aktualizacja"));
    InstallPolishQtTranslations();
    const auto folder = programFolder();
    // A last argument "01" (given by velmain) starts a check at once.
    TWizardForm form(folder, LoadUpdateSettings(folder), !args.empty() && args.back() == "01");
    form.show();
    return application.exec();
}
