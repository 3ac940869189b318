#include "calc/unitPrzelicz_PIT28B.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "pages/FieldHelpers.h"

#include <string>
#include <vector>

namespace {

constexpr auto kGroup = MessageGroup::Pit28B;
// Six rates in row 1 and the same six for the art.17 revenues in row 2.
constexpr int kRateCells = 12;

std::string position(int number) {
    return "p" + std::to_string(number);
}

// One partnership's block: the taxpayer's share, the revenue, its rate cells, then the
// taxpayer's part of the revenue and of each cell. Returns the first of the part's cells.
int partnership(int shareNumber, int messageIndex) {
    const int revenue = shareNumber + 1;
    const int cells = revenue + 1;
    const int part = cells + kRateCells;
    const int partCells = part + 1;

    if (Exceeds(Num(position(shareNumber)), 100))
        RegisterMessage(kGroup, messageIndex);
    std::vector<std::string> cellFields;
    for (int i = 0; i < kRateCells; ++i)
        cellFields.push_back(position(cells + i));
    SumFields(cellFields, position(revenue));

    const long double share = Num(position(shareNumber)) / 100;
    WriteAmount(position(part), Num(position(revenue)) * share);
    for (int i = 0; i < kRateCells; ++i)
        WriteAmount(position(partCells + i), Num(position(cells + i)) * share);
    return partCells;
}

} // namespace

void RecalculatePIT28B(const std::string& section) {
    SetCurrentSection(section);
    MessageList().Reset();
    const int first = partnership(22, 0);
    const int second = partnership(64, 1);
    constexpr int kTotals = 91;
    for (int i = 0; i < kRateCells; ++i)
        SumFields({position(first + i), position(second + i)}, position(kTotals + i));
}
