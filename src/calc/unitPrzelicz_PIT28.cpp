#include "calc/unitPrzelicz_PIT28.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PublicBenefit.h"
#include "calc/RateShares.h"
#include "calc/SplitDifference.h"
#include "fields/AttachmentCounts.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

#include <algorithm>

namespace {

using enum Pit28Message;

// The choice of the exemption under art.21 ust.6-13 (p107a, p107b).
enum ExemptionChoice { kWholeRevenueExempt = 1, kPartExempt = 2 };

const std::vector<std::string> kPartsKAndL = {"p108", "p111", "p112", "p113", "p114",
                                              "p115", "p116", "p117", "p118", "p119",
                                              "p120", "p121", "p123"};
const std::vector<std::string> kResults = {"p109", "p110", "p122"};
const std::vector<std::string> kExemptionYear = {"p105", "p106"};
const std::vector<std::string> kMonthlyLumpSums = {"p111", "p112", "p113", "p114", "p115", "p116",
                                                   "p117", "p118", "p119", "p120", "p121"};

// The recorded revenues at one rate (their total in row 4) and what follows from them.
struct Rate {
    const char* revenue;
    const char* share;
    const char* deduction;
    const char* afterDeductions; // whole złoty
    const char* lumpSum;
    long double percent;
};

const Rate kRates[] = {
    {"p36", "p50", "p72", "p79", "p87", 3},    {"p37", "p51", "p73", "p80", "p88", 5.5L},
    {"p38", "p52", "p74", "p81", "p89", 8.5L}, {"p39", "p53", "p75", "p82", "p90", 10},
    {"p40", "p54", "p76", "p83", "p91", 17},   {"p41", "p55", "p77", "p84", "p92", 20},
};

// The revenues fixed by the tax office under art.17, at the same six rates.
struct Art17Rate {
    const char* revenue;
    const char* share;
    long double percent;
};

const Art17Rate kArt17Rates[] = {
    {"p43", "p56", 3},  {"p44", "p57", 5.5L}, {"p45", "p58", 8.5L},
    {"p46", "p59", 10}, {"p47", "p60", 17},   {"p48", "p61", 20},
};

void revenuesAndShares() {
    SumFields({"p19", "p20", "p21", "p22", "p23", "p24"}, "p25");
    SumFields({"p26", "p27", "p28", "p29", "p30", "p31"}, "p32");
    SumFields({"p33", "p34"}, "p35");
    SumFields({"p19", "p26"}, "p36");
    SumFields({"p20", "p27"}, "p37");
    SumFields({"p21", "p28", "p33"}, "p38");
    SumFields({"p22", "p29"}, "p39");
    SumFields({"p23", "p30"}, "p40");
    SumFields({"p24", "p31", "p34"}, "p41");
    SumFields({"p25", "p32", "p35"}, "p42");
    SumFields({"p43", "p44", "p45", "p46", "p47", "p48"}, "p49");

    const long double total = Num("p42") + Num("p49");
    for (const Rate& rate : kRates)
        WriteAmount(rate.share, ShareOf(Num(rate.revenue), total));
    for (const Art17Rate& rate : kArt17Rates)
        WriteAmount(rate.share, ShareOf(Num(rate.revenue), total));
}

void deductionsFromRevenue() {
    const long double revenue = Num("p42") + Num("p49");
    const long double deducted = Num("p62") + Num("p63") + Num("p64");
    if (Exceeds(deducted, revenue))
        RegisterMessage(DeductionsAboveRevenue);
    WriteAmount("p65", revenue - deducted);

    if (Exceeds(Num("p66"), Num("p65")))
        RegisterLimitMessage(InterestAboveRevenue, Num("p65"));
    WriteAmount("p67", Num("p65") - Num("p66"));

    WriteAmount("p69", std::min(Num("p67"), Num("p68")));
    WriteAmount("p70", Num("p68") - Num("p69"));
    SumFields({"p62", "p63", "p64", "p66", "p69"}, "p71");
}

// The deductions in p71 fall on each rate by its share, never above the rate's revenue.
void revenuesAfterDeductions() {
    const long double deductions = Num("p71");
    for (const Rate& rate : kRates)
        WriteAmount(rate.deduction,
                    std::min(PercentOf(Num(rate.share), deductions), Num(rate.revenue)));

    SpreadSums art17;
    for (const Art17Rate& rate : kArt17Rates)
        SpreadToRate(rate.share, rate.revenue, rate.percent, deductions, art17);
    WriteAmount("p78", art17.deductions);
    WriteWholeNumber("p85", art17.bases);
    WriteAmount("p93", art17.taxes);

    for (const Rate& rate : kRates)
        WriteWholeNumber(rate.afterDeductions, Num(rate.revenue) - Num(rate.deduction));
    WriteWholeNumber("p86", SumFieldsInSection({"p79", "p80", "p81", "p82", "p83", "p84", "p85"}));
}

void lumpSumTax() {
    for (const Rate& rate : kRates)
        WriteRoundedTwice(rate.lumpSum, Num(rate.afterDeductions) * rate.percent / 100);
    // p94: ryczałt ogółem; p96: ryczałt po zwiększeniu.
    SumFields({"p87", "p88", "p89", "p90", "p91", "p92", "p93"}, "p94");
    SumFields({"p94", "p95"}, "p96");

    if (Exceeds(Num("p97"), Num("p96")))
        RegisterLimitMessage(HealthAboveLumpSum, Num("p96"));
    if (Exceeds(Num("p98"), Num("p96") - Num("p97")))
        RegisterLimitMessage(PitOAboveLumpSum, Num("p96") - Num("p97"));

    // p100, p101: ulgi mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p102: ryczałt należny.
    WriteAmount("p100", AtMost(Num("p99"), Num("p96") - (Num("p97") + Num("p98"))));
    WriteAmount("p101", Num("p99") - Num("p100"));
    WriteWholeZloty("p102", Num("p96") - (Num("p97") + Num("p98") + Num("p100")));

    const PublicBenefit onePercent = ApplyPublicBenefitRule(Num("p102"), Num("p103"));
    WriteRoundedTwice("p103", onePercent.claim);
    if (onePercent.exceeded)
        RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);
    // p104: ryczałt należny po zmniejszeniu.
    WriteAmount("p104", Num("p102") - Num("p103"));
}

} // namespace

void RecalculatePIT28() {
    const int exemption = Pit28Choice107();

    revenuesAndShares();
    deductionsFromRevenue();
    revenuesAfterDeductions();
    lumpSumTax();

    WriteAttachmentCounts();

    if (exemption == kWholeRevenueExempt) {
        ClearFields(kPartsKAndL, "");
        ClearFields(kResults, "");
        ClearFields(kExemptionYear, "");
        return;
    }
    WriteWholeNumber("p122", SumFieldsInSection(kMonthlyLumpSums));
    if (exemption == kPartExempt) {
        ClearFields(kExemptionYear, "");
        return;
    }
    SplitDifference("p109", "p110", Num("p104") + Num("p106") - Num("p108"), WriteAmount);
}
