#include "updater/ConsoleUpdate.h"
#include "updater/UpdateSettings.h"

#include <QCoreApplication>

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
    if (args.empty() || args[0] != "--console") {
        std::cerr << "Użycie: velupd --console [--check]\n";
        return 2;
    }
    return runConsole(argc, argv, {args.begin() + 1, args.end()});
}
