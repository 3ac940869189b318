#include "calc/unitPrzelicz_PIT28.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PublicBenefit.h"
#include "calc/RateShares.h"
#include "calc/SplitDifference.h"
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

void revenuesAndShares(Calculation& c) {
    c.SumFields({"p19", "p20", "p21", "p22", "p23", "p24"}, "p25");
    c.SumFields({"p26", "p27", "p28", "p29", "p30", "p31"}, "p32");
    c.SumFields({"p33", "p34"}, "p35");
    c.SumFields({"p19", "p26"}, "p36");
    c.SumFields({"p20", "p27"}, "p37");
    c.SumFields({"p21", "p28", "p33"}, "p38");
    c.SumFields({"p22", "p29"}, "p39");
    c.SumFields({"p23", "p30"}, "p40");
    c.SumFields({"p24", "p31", "p34"}, "p41");
    c.SumFields({"p25", "p32", "p35"}, "p42");
    c.SumFields({"p43", "p44", "p45", "p46", "p47", "p48"}, "p49");

    const long double total = c.Num("p42") + c.Num("p49");
    for (const Rate& rate : kRates)
        c.WriteAmount(rate.share, ShareOf(c.Num(rate.revenue), total));
    for (const Art17Rate& rate : kArt17Rates)
        c.WriteAmount(rate.share, ShareOf(c.Num(rate.revenue), total));
}

void deductionsFromRevenue(Calculation& c) {
    const long double revenue = c.Num("p42") + c.Num("p49");
    const long double deducted = c.Num("p62") + c.Num("p63") + c.Num("p64");
    if (Exceeds(deducted, revenue))
        c.RegisterMessage(DeductionsAboveRevenue);
    c.WriteAmount("p65", revenue - deducted);

    if (Exceeds(c.Num("p66"), c.Num("p65")))
        c.RegisterLimitMessage(InterestAboveRevenue, c.Num("p65"));
    c.WriteAmount("p67", c.Num("p65") - c.Num("p66"));

    c.WriteAmount("p69", std::min(c.Num("p67"), c.Num("p68")));
    c.WriteAmount("p70", c.Num("p68") - c.Num("p69"));
    c.SumFields({"p62", "p63", "p64", "p66", "p69"}, "p71");
}

// The deductions in p71 fall on each rate by its share, never above the rate's revenue.
void revenuesAfterDeductions(Calculation& c) {
    const long double deductions = c.Num("p71");
    for (const Rate& rate : kRates)
        c.WriteAmount(rate.deduction,
                      std::min(PercentOf(c.Num(rate.share), deductions), c.Num(rate.revenue)));

    SpreadSums art17;
    for (const Art17Rate& rate : kArt17Rates)
        SpreadToRate(c, rate.share, rate.revenue, rate.percent, deductions, art17);
    c.WriteAmount("p78", art17.deductions);
    c.WriteWholeNumber("p85", art17.bases);
    c.WriteAmount("p93", art17.taxes);

    for (const Rate& rate : kRates)
        c.WriteWholeNumber(rate.afterDeductions, c.Num(rate.revenue) - c.Num(rate.deduction));
    c.WriteWholeNumber("p86",
                       c.SumFieldsInSection({"p79", "p80", "p81", "p82", "p83", "p84", "p85"}));
}

void lumpSumTax(Calculation& c) {
    for (const Rate& rate : kRates)
        c.WriteRoundedTwice(rate.lumpSum, c.Num(rate.afterDeductions) * rate.percent / 100);
    // p94: ryczałt ogółem; p96: ryczałt po zwiększeniu.
    c.SumFields({"p87", "p88", "p89", "p90", "p91", "p92", "p93"}, "p94");
    c.SumFields({"p94", "p95"}, "p96");

    if (Exceeds(c.Num("p97"), c.Num("p96")))
        c.RegisterLimitMessage(HealthAboveLumpSum, c.Num("p96"));
    if (Exceeds(c.Num("p98"), c.Num("p96") - c.Num("p97")))
        c.RegisterLimitMessage(PitOAboveLumpSum, c.Num("p96") - c.Num("p97"));

    // p100, p101: ulgi mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p102: ryczałt należny.
    c.WriteAmount("p100", AtMost(c.Num("p99"), c.Num("p96") - (c.Num("p97") + c.Num("p98"))));
    c.WriteAmount("p101", c.Num("p99") - c.Num("p100"));
    c.WriteWholeZloty("p102", c.Num("p96") - (c.Num("p97") + c.Num("p98") + c.Num("p100")));

    const PublicBenefit onePercent = ApplyPublicBenefitRule(c.Num("p102"), c.Num("p103"));
    c.WriteRoundedTwice("p103", onePercent.claim);
    if (onePercent.exceeded)
        c.RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);
    // p104: ryczałt należny po zmniejszeniu.
    c.WriteAmount("p104", c.Num("p102") - c.Num("p103"));
}

} // namespace

void RecalculatePIT28(Calculation& c) {
    const int exemption = c.Pit28Choice107();

    revenuesAndShares(c);
    deductionsFromRevenue(c);
    revenuesAfterDeductions(c);
    lumpSumTax(c);

    c.WriteAttachmentCounts();

    if (exemption == kWholeRevenueExempt) {
        c.ClearFields(kPartsKAndL, "");
        c.ClearFields(kResults, "");
        c.ClearFields(kExemptionYear, "");
        return;
    }
    c.WriteWholeNumber("p122", c.SumFieldsInSection(kMonthlyLumpSums));
    if (exemption == kPartExempt) {
        c.ClearFields(kExemptionYear, "");
        return;
    }
    SplitDifference(c, "p109", "p110", c.Num("p104") + c.Num("p106") - c.Num("p108"),
                    &Calculation::WriteAmount);
}
