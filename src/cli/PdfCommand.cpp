#include "cli/PdfCommand.h"

#include "cli/OffscreenGui.h"
#include "printing/ReturnPdf.h"

#include <optional>
#include <ostream>
#include <sstream>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

// The names of a comma-separated list; nothing when one of them is empty.
std::optional<std::vector<std::string>> FormList(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream items(list + ",");
    for (std::string name; std::getline(items, name, ',');) {
        if (name.empty())
            return std::nullopt;
        names.push_back(name);
    }
    return names;
}

} // namespace

int PdfCommand(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() != 2 && args.size() != 4) {
        err << "Podaj plik zestawu i plik PDF, a po --forms listę formularzy.\n";
        return kUsageError;
    }
    std::vector<std::string> forms;
    if (args.size() == 4) {
        const auto list = args[2] == "--forms" ? FormList(args[3]) : std::nullopt;
        if (!list) {
            err << "Po --forms podaj formularze rozdzielone przecinkami, np. PIT37,PITO,PITD.\n";
            return kUsageError;
        }
        forms = *list;
    }
    const OffscreenGui drawing;
    std::string error;
    if (!WriteReturnPdf(args[0], args[1], forms, error)) {
        err << error << '\n';
        return kFailure;
    }
    return kSuccess;
}
