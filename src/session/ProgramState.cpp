#include "session/ProgramState.h"

#include "store/DataFolders.h"
#include "store/SetFiles.h"

#include <algorithm>

std::string ProgramFolder;
std::string DataFolder;
std::string SettingsFolder;
std::string CurrentSetFile;
Declaration DeclarationKind = Declaration::None;
std::array<bool, kMainPageCount> AllowedForms{};

namespace {

std::string dataSetFileOverride;

struct KindRow {
    Declaration kind;
    std::string_view text;
};

constexpr std::array<KindRow, 6> kKinds = {{
    {Declaration::PIT28, "PIT28"},
    {Declaration::PIT36, "PIT36"},
    {Declaration::PIT36L, "PIT36L"},
    {Declaration::PIT37, "PIT37"},
    {Declaration::PIT38, "PIT38"},
    {Declaration::PIT40, "PIT40"},
}};

std::array<std::string_view, kMainPageCount> firstPages() {
    std::array<std::string_view, kMainPageCount> pages;
    for (const FormRow& row : AllForms())
        pages[FormIndex(row.form)] = row.firstPage;
    return pages;
}

} // namespace

const std::array<std::string_view, kMainPageCount> MainPageTable = firstPages();

Declaration DeclarationFromText(std::string_view text) {
    const auto row = std::ranges::find(kKinds, text, &KindRow::text);
    return row == kKinds.end() ? Declaration::None : row->kind;
}

std::string_view DeclarationText(Declaration kind) {
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    return row == kKinds.end() ? std::string_view() : row->text;
}

std::array<bool, kMainPageCount> AllowedFormsOf(Declaration kind) {
    std::array<bool, kMainPageCount> flags{};
    for (const FormRow& row : AllForms())
        flags[FormIndex(row.form)] = FormAllowed(row.form, kind);
    return flags;
}

void SetDeclarationKind(Declaration kind) {
    DeclarationKind = kind;
    AllowedForms = AllowedFormsOf(kind);
}

int MainPageIndexOf(std::string_view pageName) {
    for (int i = kMainPageCount - 1; i >= 0; --i)
        if (MainPageTable[i] == pageName)
            return i;
    return -1;
}

std::string SaveFolder() {
    return (DataFolder.empty() ? ProgramFolder : DataFolder) + "SAVE/";
}

void ChooseDataFolders() {
    if (!KeepsDataInUserFolders(ProgramFolder)) {
        DataFolder.clear();
        SettingsFolder.clear();
        CreateSaveFolder(SaveFolder());
        return;
    }
    DataFolder = UserDataFolder();
    SettingsFolder = UserConfigFolder();
    if (!CreatePrivateFolder(SaveFolder()))
        CreateSaveFolder(SaveFolder()); // reports why
}

std::string WritableSettingsFolder() {
    return SettingsFolder.empty() ? ProgramFolder : SettingsFolder;
}

const std::string& DataSetPath() {
    if (!dataSetFileOverride.empty())
        return dataSetFileOverride;
    // Every field read asks for it: the path is put together again only when a part changed.
    static std::string program;
    static std::string data;
    static std::string file;
    static std::string path;
    if (path.empty() || program != ProgramFolder || data != DataFolder || file != CurrentSetFile) {
        program = ProgramFolder;
        data = DataFolder;
        file = CurrentSetFile;
        path = SaveFolder() + CurrentSetFile;
    }
    return path;
}

void UseDataSetFile(const std::string& path) {
    dataSetFileOverride = path;
}
