#include "calc/unitPrzelicz_PIT28B.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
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

void taxpayersPart(Calculation& c, const Partnership& p) {
    if (Exceeds(c.Num(position(p.share)), 100))
        c.RegisterMessage(p.shareAbove100);
    std::vector<std::string> cells;
    for (int i = 0; i < kRateCells; ++i)
        cells.push_back(position(p.cells + i));
    c.SumFields(cells, position(p.revenue));

    const long double share = c.Num(position(p.share)) / 100;
    c.WriteAmount(position(p.part), c.Num(position(p.revenue)) * share);
    for (int i = 0; i < kRateCells; ++i)
        c.WriteAmount(position(p.partCells + i), c.Num(position(p.cells + i)) * share);
}

} // namespace

void RecalculatePIT28B(Calculation& c) {
    taxpayersPart(c, kFirst);
    taxpayersPart(c, kSecond);
    for (int i = 0; i < kRateCells; ++i)
        c.SumFields({position(kFirst.partCells + i), position(kSecond.partCells + i)},
                    position(kTotals + i));
}
