#include "cli/CliCommands.h"

#include "calc/Calculations.h"
#include "calc/MessageList.h"
#include "calc/ValuesTooLong.h"
#include "catalogue/FormCatalogue.h"
#include "cli/ConsoleReturnView.h"
#include "cli/OffscreenGui.h"
#include "cli/PdfCommand.h"
#include "cli/PlainText.h"
#include "cli/RenderPage.h"
#include "printing/FindValuesTooLong.h"
#include "session/ProgramState.h"
#include "session/ReturnSession.h"
#include "session/SetCatalogue.h"
#include "store/Store.h"

#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <ostream>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
constexpr std::size_t kManyArgs = std::numeric_limits<std::size_t>::max();

constexpr const char* kUsage =
    "Użycie:\n"
    "  velcli get PLIK SEKCJA KLUCZ [DOMYŚLNA]  wypisuje wartość klucza z pliku zestawu\n"
    "  velcli set PLIK SEKCJA KLUCZ WARTOŚĆ     zapisuje wartość i trwale zapisuje plik\n"
    "  velcli recalc [--plain] PLIK SEKCJA      przelicza formularz sekcji i wypisuje komunikaty\n"
    "  velcli check [--plain] PLIK...           sprawdza całe zeznanie i wypisuje komunikaty;\n"
    "                                           kilka zestawów po kolei, każdy pod swoją nazwą\n"
    "  velcli render STRONA PLIK.png [--set PLIK [--section SEKCJA]] [--dpi N]\n"
    "                                           rysuje stronę tak, jak się drukuje, do pliku PNG\n"
    "  velcli pdf PLIK WYDRUK.pdf [--forms LISTA]\n"
    "                                           zapisuje wydruk zestawu do pliku PDF; LISTA to\n"
    "                                           formularze po przecinku, np. PIT37,PITO,PITD\n"
    "  velcli --help                            wypisuje ten opis\n"
    "  velcli --version                         wypisuje wersję programu\n"
    "--plain: komunikaty jako zwykły tekst, bez znaczników i odnośników.\n";

using Arguments = std::vector<std::string>;

struct Output {
    std::ostream& out;
    std::ostream& err;
    bool plain;

    void print(const std::string& markup) { out << (plain ? PlainText(markup) : markup) << '\n'; }
};

struct Command {
    std::size_t minArgs;
    std::size_t maxArgs;
    bool takesPlain;
    std::function<int(const Arguments&, Output&)> run;
};

// Opens a set as the start dialog does: its kind and allowed forms come from MAIN/PIT.
void openSet(const std::string& path) {
    UseDataSetFile(path);
    const Declaration kind =
        DeclarationFromText(Store::instance().readKey(path, "MAIN", "PIT", ""));
    if (kind != Declaration::None)
        SetDeclarationKind(kind);
}

int get(const Arguments& a, Output& o) {
    o.out << Store::instance().readKey(a[0], a[1], a[2], a.size() > 3 ? a[3] : "") << '\n';
    return kSuccess;
}

int set(const Arguments& a, Output&) {
    Store::instance().writeKey(a[0], a[1], a[2], a[3]);
    if (FormOfSection(a[1])) {
        openSet(a[0]);
        ConsoleReturnView view;
        ReturnSession(view).valueStored(a[1], a[2]);
    }
    return kSuccess;
}

int recalc(const Arguments& a, Output& o) {
    const std::string& file = a[0];
    const std::string& section = a[1];
    if (!CalculationFor(section)) {
        o.err << "Formularz sekcji " << section << " nie ma obliczeń.\n";
        return kUsageError;
    }
    if (!Store::instance().sectionExists(file, section)) {
        o.err << "W zestawie " << file << " nie ma formularza " << section << ".\n";
        return kFailure;
    }
    openSet(file);
    ConsoleReturnView view;
    ReturnSession session(view);
    session.recompute(section);
    for (const auto& line : session.messages().lines())
        o.print(line);
    return kSuccess;
}

int checkSet(const std::string& file, Output& o) {
    if (const std::string problem = ReturnSetProblem(file); !problem.empty()) {
        o.err << problem << '\n';
        return kFailure;
    }
    openSet(file);
    ConsoleReturnView view;
    std::string text;
    if (const Outcome checked = ReturnSession(view).checkWholeReturn(text); !checked) {
        o.err << checked.why() << '\n';
        return kFailure;
    }
    o.print(text);
    return kSuccess;
}

// Several sets are checked one after the other, each under a line with its name; one that
// cannot be checked does not stop the others.
int check(const Arguments& a, Output& o) {
    // The check names values too long for paper, which takes the fonts of the drawing.
    const OffscreenGui drawing;
    SetValuesTooLongFinder(FindValuesTooLong);
    if (a.size() == 1)
        return checkSet(a[0], o);
    int code = kSuccess;
    for (const std::string& file : a) {
        o.out << "Zestaw " << file << ":\n";
        if (checkSet(file, o) != kSuccess)
            code = kFailure;
    }
    return code;
}

int pdf(const Arguments& a, Output& o) {
    const int code = PdfCommand(a, o.err);
    if (code == kUsageError)
        o.err << kUsage;
    return code;
}

int render(const Arguments& a, Output& o) {
    const int code = RenderPage(a, o.err);
    if (code == kUsageError)
        o.err << kUsage;
    return code;
}

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"get", {3, 4, false, get}},       {"set", {4, 4, false, set}},
        {"recalc", {2, 2, true, recalc}},  {"check", {1, kManyArgs, true, check}},
        {"render", {0, 8, false, render}}, {"pdf", {0, 4, false, pdf}},
    };
    return table;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kUsage;
        return kSuccess;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "velcli (Velunor 2006) " VELUNOR_VERSION "\n";
        return kSuccess;
    }
    const auto command = args.empty() ? commands().end() : commands().find(args[0]);
    if (command == commands().end()) {
        err << kUsage;
        return kUsageError;
    }
    Arguments rest(args.begin() + 1, args.end());
    Output output{out, err, command->second.takesPlain && std::erase(rest, "--plain") > 0};
    if (rest.size() < command->second.minArgs || rest.size() > command->second.maxArgs) {
        err << kUsage;
        return kUsageError;
    }
    try {
        return command->second.run(rest, output);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return kFailure;
    }
}
