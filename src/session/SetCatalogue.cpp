#include "session/SetCatalogue.h"

#include "fields/FieldHelpers.h"
#include "store/FileLocks.h"
#include "store/SetFiles.h"
#include "store/Store.h"
#include "store/StoreBatch.h"
#include "store/StoreError.h"
#include "text/TextForms.h"

#include <array>

namespace {

struct LabelSource {
    Declaration kind;
    const char* section;
    const char* first;
    const char* second;
    const char* suffix;
};

// PIT-40 names its taxpayer (or payer) in P8.
constexpr std::array<LabelSource, 6> kLabelSources = {{
    {Declaration::PIT28, "PIT28a", "P6", "P7", "(PIT-28)"},
    {Declaration::PIT36, "PIT36a", "P9", "P10", "(PIT-36)"},
    {Declaration::PIT36L, "PIT36La", "P7", "P8", "(PIT-36L)"},
    {Declaration::PIT37, "PIT37a", "P9", "P10", "(PIT-37)"},
    {Declaration::PIT38, "PIT38a", "P7", "P8", "(PIT-38)"},
    {Declaration::PIT40, "PIT40a", "P8", nullptr, "(PIT-40)"},
}};

Declaration kindOf(const std::string& setPath) {
    return DeclarationFromText(Store::instance().readKey(setPath, "MAIN", "PIT", ""));
}

} // namespace

namespace {

struct SetName {
    std::string first;
    std::string second;
    std::string suffix; // "(PIT-37)"; empty for a set of unknown kind
};

SetName NameOf(const std::string& setPath) {
    Store& store = Store::instance();
    const Declaration kind = kindOf(setPath);
    SetName name;
    for (const LabelSource& source : kLabelSources) {
        if (source.kind != kind)
            continue;
        name.first = TrimText(store.readKey(setPath, source.section, source.first, ""));
        if (source.second)
            name.second = TrimText(store.readKey(setPath, source.section, source.second, ""));
        name.suffix = source.suffix;
    }
    return name;
}

// The next free number that no other velmain is creating a set under at this moment.
std::string claimNewSet() {
    int number = FirstFreeSetNumber(SaveFolder());
    while (!SetClaim::instance().claim(SaveFolder() + SetFileName(number)))
        number = FirstFreeSetNumber(SaveFolder(), number + 1);
    return SetFileName(number);
}

void writeNewSet(const std::string& path, Declaration kind, int taxationChoice) {
    Store& store = Store::instance();
    StoreBatch batch;
    store.writeKey(path, "MAIN", "PIT", DeclarationText(kind));
    if (kind == Declaration::PIT36 || kind == Declaration::PIT37) {
        const std::string section = kind == Declaration::PIT36 ? "PIT36a" : "PIT37a";
        const char* keys[] = {"P6a", "P6b", "P6c", "P6d"};
        for (int i = 0; i < 4; ++i)
            store.writeKey(path, section, keys[i], taxationChoice == i + 1 ? "[X]" : "[  ]");
    }
    store.writeKey(path, "MAIN", "VER", "06");
    batch.commit();
}

} // namespace

std::string SetLabel(const std::string& setPath) {
    const SetName name = NameOf(setPath);
    if (name.first.empty() && name.second.empty())
        return "bez nazwy " + name.suffix;
    return name.first + " " + name.second + " " + name.suffix;
}

std::string ReturnTitle(const std::string& setPath) {
    const SetName name = NameOf(setPath);
    std::string title =
        name.suffix.empty() ? std::string() : name.suffix.substr(1, name.suffix.size() - 2);
    for (const std::string* part : {&name.first, &name.second})
        if (!part->empty())
            title += (title.empty() ? "" : " ") + *part;
    return title;
}

std::string CreateNewSet(Declaration kind, int taxationChoice) {
    CreateSaveFolder(SaveFolder());
    const std::string before = SetClaim::instance().path();
    const std::string file = claimNewSet();
    try {
        writeNewSet(SaveFolder() + file, kind, taxationChoice);
    } catch (const StoreError&) {
        if (!before.empty())
            SetClaim::instance().claim(before);
        else
            SetClaim::instance().release();
        throw;
    }
    CurrentSetFile = file;
    UseDataSetFile("");
    SetDeclarationKind(kind);
    return file;
}

void OpenSetFile(const std::string& setPath) {
    const Declaration kind = kindOf(setPath);
    if (kind != Declaration::None)
        SetDeclarationKind(kind);
}

std::string OpenSavedSet(const std::string& fileName) {
    const std::string path = SaveFolder() + fileName;
    Declaration kind = Declaration::None;
    try {
        kind = kindOf(path);
    } catch (const StoreError& error) {
        return error.what();
    }
    if (!SetClaim::instance().claim(path))
        return "Zestaw " + fileName + " (" + SetLabel(path) +
               ") jest już otwarty w innym oknie programu Velunor 2006.\r\nZamknij go tam "
               "albo wybierz inny zestaw.";
    CurrentSetFile = fileName;
    UseDataSetFile("");
    if (kind != Declaration::None)
        SetDeclarationKind(kind);
    return {};
}

std::string ReturnSetProblem(const std::string& setPath) {
    if (std::string problem = SetFileProblem(setPath); !problem.empty())
        return problem;
    try {
        if (kindOf(setPath) == Declaration::None)
            return "Plik " + setPath +
                   " nie jest zestawem danych zeznania (brak rodzaju w MAIN/PIT).";
    } catch (const StoreError& error) {
        return error.what();
    }
    return {};
}
