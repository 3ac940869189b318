#include "calc/unitPrzelicz_PIT28B.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"

#include <string>
#include <vector>

namespace {

using enum Pit28BMessage;
// Six rates in row 1 and the same six for the art.17 revenues in row 2.
constexpr int kRateCells = 12;

std::string position(int number) {
    return "p" + std::to_string(number);
}

// The positions of one partnership on the form; cells are the six rates of row 1 followed by
// the six of row 2.
struct Partnership {
    int share; // per cent
    int revenue;
    int cells;
    int part; // the taxpayer's part of the revenue
    int partCells;
    Pit28BMessage shareAbove100;
};

constexpr Partnership kFirst = {22, 23, 24, 36, 37, FirstShareAbove100};
constexpr Partnership kSecond = {64, 65, 66, 78, 79, SecondShareAbove100};
constexpr int kTotals = 91; // per rate and row, both partnerships

void taxpayersPart(const Partnership& p) {
    if (Exceeds(Num(position(p.share)), 100))
        RegisterMessage(p.shareAbove100);
    std::vector<std::string> cells;
    for (int i = 0; i < kRateCells; ++i)
        cells.push_back(position(p.cells + i));
    SumFields(cells, position(p.revenue));

    const long double share = Num(position(p.share)) / 100;
    WriteAmount(position(p.part), Num(position(p.revenue)) * share);
    for (int i = 0; i < kRateCells; ++i)
        WriteAmount(position(p.partCells + i), Num(position(p.cells + i)) * share);
}

} // namespace

void RecalculatePIT28B() {
    taxpayersPart(kFirst);
    taxpayersPart(kSecond);
    for (int i = 0; i < kRateCells; ++i)
        SumFields({position(kFirst.partCells + i), position(kSecond.partCells + i)},
                  position(kTotals + i));
}
