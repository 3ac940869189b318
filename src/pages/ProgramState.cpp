#include "pages/ProgramState.h"

#include <algorithm>
#include <vector>

std::string ProgramFolder;
std::string CurrentSetFile;
Declaration DeclarationKind = Declaration::None;
std::array<bool, kMainPageCount> AllowedForms{};

namespace {

std::string dataSetFileOverride;

struct KindRow {
    Declaration kind;
    std::string_view text;
    std::vector<std::string_view> pages;
};

const std::array<KindRow, 6> kKinds = {{
    {Declaration::PIT28, "PIT28", {"PIT28a", "PITDa", "PITOa", "PIT2Ka", "PIT28Aa", "PIT28Ba"}},
    {Declaration::PIT36,
     "PIT36",
     {"PIT36a", "PITBa", "PITDa", "PITMa", "PITOa", "PITXa", "PITZa", "PIT2Ka", "PITZGa", "PITMa_M",
      "PITXa_M"}},
    {Declaration::PIT36L, "PIT36L", {"PIT36La", "PITBa", "PITXa", "PITZa", "PITZGa", "PITXa_M"}},
    {Declaration::PIT37, "PIT37", {"PIT37a", "PITDa", "PITOa", "PIT2Ka"}},
    {Declaration::PIT38, "PIT38", {"PIT38a", "PITXa", "PITZGa", "PITXa_M"}},
    {Declaration::PIT40, "PIT40", {"PIT40a"}},
}};

} // namespace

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
    const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
    if (row != kKinds.end())
        for (std::string_view page : row->pages)
            flags[MainPageIndexOf(page)] = true;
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
    return ProgramFolder + "SAVE/";
}

const std::string& DataSetPath() {
    if (!dataSetFileOverride.empty())
        return dataSetFileOverride;
    // Every field read asks for it: the path is put together again only when a part changed.
    static std::string folder;
    static std::string file;
    static std::string path;
    if (path.empty() || folder != ProgramFolder || file != CurrentSetFile) {
        folder = ProgramFolder;
        file = CurrentSetFile;
        path = SaveFolder() + CurrentSetFile;
    }
    return path;
}

void UseDataSetFile(const std::string& path) {
    dataSetFileOverride = path;
}
