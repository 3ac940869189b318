#include "cli/CliCommands.h"

#include "store/Store.h"

#include <exception>
#include <functional>
#include <map>
#include <ostream>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Użycie:\n"
    "  velcli get PLIK SEKCJA KLUCZ [DOMYŚLNA]  wypisuje wartość klucza z pliku zestawu\n"
    "  velcli set PLIK SEKCJA KLUCZ WARTOŚĆ     zapisuje wartość i trwale zapisuje plik\n"
    "  velcli --help                            wypisuje ten opis\n";

using Arguments = std::vector<std::string>;

struct Command {
    std::size_t minArgs;
    std::size_t maxArgs;
    std::function<void(const Arguments&, std::ostream&)> run;
};

void get(const Arguments& a, std::ostream& out) {
    out << Store::instance().readKey(a[0], a[1], a[2], a.size() > 3 ? a[3] : "") << '\n';
}

void set(const Arguments& a, std::ostream&) {
    Store::instance().writeKey(a[0], a[1], a[2], a[3]);
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"get", {3, 4, get}},
        {"set", {4, 4, set}},
    };
    return table;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kSuccess;
    }
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    const Arguments rest = args.empty() ? Arguments() : Arguments(args.begin() + 1, args.end());
    if (command == commands().end() || rest.size() < command->second.minArgs ||
        rest.size() > command->second.maxArgs) {
        err << kUsage;
        return kUsageError;
    }
    try {
        command->second.run(rest, out);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return kFailure;
    }
    return kSuccess;
}
