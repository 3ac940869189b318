#include "calc/WholeReturnCheck.h"

#include "calc/Calculations.h"
#include "calc/MessageList.h"
#include "pages/FieldHelpers.h"
#include "pages/Taxation.h"
#include "pages/TextSpans.h"

#include <string_view>

namespace {

constexpr std::string_view kNote = "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. "
                                   "zgodność z limitami). Program nie sprawdza wszystkich danych "
                                   "(np. poprawność daty).";

struct CheckedSection {
    const char* name;
    bool spouseCopy; // only under joint taxation
};

constexpr CheckedSection kSections[] = {
    {"PIT28a", false},  {"PIT28Aa", false}, {"PIT28Ba", false}, {"PIT36a", false},
    {"PIT36La", false}, {"PIT37a", false},  {"PIT38a", false},  {"PIT40a", false},
    {"PITBa", false},   {"PITDa", false},   {"PITMa", false},   {"PITMa_M", true},
    {"PITOa", false},   {"PITXa", false},   {"PITXa_M", true},  {"PITZa", false},
    {"PIT2Ka", false},  {"PITZGa", false},
};

// The messages of the last calculation without their header and links.
std::string collectedMessages(const ValidationMessages& list) {
    const std::vector<std::string> lines = list.lines();
    std::string joined;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (i > 1)
            joined += "\r\n";
        joined += lines[i];
    }
    return RemoveSpans("(<link", joined, "</link>)");
}

} // namespace

std::vector<std::string> SectionsToCheck() {
    const bool joint = JointTaxation();
    std::vector<std::string> sections;
    for (const auto& section : kSections)
        if ((joint || !section.spouseCopy) && SectionExists(section.name))
            sections.emplace_back(section.name);
    return sections;
}

std::string CheckWholeReturn() {
    const ValidationMessages remembered = MessageList();
    int total = 0;
    std::string collected;
    for (const auto& section : SectionsToCheck()) {
        if (!RecomputeForm(section))
            continue;
        const ValidationMessages& list = MessageList();
        total += list.count();
        collected += collectedMessages(list);
    }
    MessageList() = remembered;
    if (total > 0)
        return "<color=clRed><b>W zeznaniu występują błędy - liczba komunikatów (błędów):</b> " +
               std::to_string(total) + "<br>" + std::string(kNote) + "<br>" + collected;
    return "<color=clNavy><b>W wypełnionych formularzach (deklaracji głównej i załącznikach) nie "
           "występują błędy</b><br>" +
           std::string(kNote);
}
