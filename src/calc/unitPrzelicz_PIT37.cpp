/*
 * Computes the payers' income return by filling one set of income rows per person and then running
 * a single chain from income to tax and balance. IncomeColumns lets the same routine serve the
 * taxpayer's and the spouse's columns; the spouse's set is calculated only for joint taxation and
 * cleared otherwise. The chain passes its values through fields of the Calculation, each step
 * reading what earlier ones wrote, so the order of the steps matters. Exceeded limits are reported
 * with the limit itself and do not stop the calculation.
 */
#include "calc/unitPrzelicz_PIT37.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PublicBenefit.h"
#include "calc/ScaleReturnSteps.h"
#include "calc/SpouseFields.h"
#include "fields/FieldHelpers.h"
#include "fields/TaxScale.h"
#include "fields/Taxation.h"

namespace {

using enum Pit37Message;

const ScaleReturnMessages kShared = {TaxationMethodMissing, PurposeMissing, HealthAboveTax,
                                     JointHealthAboveTax,   PitOAboveTax,   JointPitOAboveTax};

// One person's income rows and totals; fields name the taxpayer's or the spouse's columns.
struct IncomeColumns {
    const char* employment[4]; // income, costs, profit, loss
    const char* pensions[2];   // income, profit
    const char* activity[4];   // art.13
    const char* rights[4];     // art.18
    const char* other[4];
    const char* totals[4]; // income, costs, profit, advances
    std::vector<std::string> advances;
};

// The last list holds the advances of the five rows, p37, p40, p45, p50 and p55, which are kept
// apart from the rows because they are only summed.
const IncomeColumns kTaxpayer = {{"p33", "p34", "p35", "p36"},       {"p38", "p39"},
                                 {"p41", "p42", "p43", "p44"},       {"p46", "p47", "p48", "p49"},
                                 {"p51", "p52", "p53", "p54"},       {"p56", "p57", "p58", "p59"},
                                 {"p37", "p40", "p45", "p50", "p55"}};
const IncomeColumns kSpouse = {{"p60", "p61", "p62", "p63"},       {"p65", "p66"},
                               {"p68", "p69", "p70", "p71"},       {"p73", "p74", "p75", "p76"},
                               {"p78", "p79", "p80", "p81"},       {"p83", "p84", "p85", "p86"},
                               {"p64", "p67", "p72", "p77", "p82"}};

void incomeRowsAndTotals(Calculation& c, const IncomeColumns& cols) {
    c.SplitIncome(cols.employment[0], cols.employment[1], cols.employment[2], cols.employment[3]);
    // Pensions carry no costs, so their profit equals their income and the row has no place in the
    // sum of costs below.
    c.WriteAmount(cols.pensions[1], c.Num(cols.pensions[0]));
    for (const auto* row : {&cols.activity, &cols.rights, &cols.other})
        c.SplitIncome((*row)[0], (*row)[1], (*row)[2], (*row)[3]);
    c.SumFields(
        {cols.employment[0], cols.pensions[0], cols.activity[0], cols.rights[0], cols.other[0]},
        cols.totals[0]);
    c.SumFields({cols.employment[1], cols.activity[1], cols.rights[1], cols.other[1]},
                cols.totals[1]);
    c.SumFields(
        {cols.employment[2], cols.pensions[1], cols.activity[2], cols.rights[2], cols.other[2]},
        cols.totals[2]);
    c.SumFields(cols.advances, cols.totals[3]);
    // The sum just written is read back and stored again as a whole number, so later steps use the
    // rounded advances.
    c.WriteWholeNumber(cols.totals[3], c.Num(cols.totals[3]));
}

} // namespace

void RecalculatePIT37(Calculation& c) {
    const TaxMethod method = OpenScaleReturn(c, kShared);
    const bool joint = IsJointTaxation(method);

    incomeRowsAndTotals(c, kTaxpayer);
    if (Exceeds(c.Num("p87"), c.Num("p58")))
        c.RegisterLimitMessage(ContributionsAboveIncome, c.Num("p58"));

    // A single parent takes this branch too: there is no spouse's column, although the scale is
    // still applied to half the income further down.
    if (!joint) {
        c.ClearFields(Pit37SpouseEntries(), "");
        c.ClearFields(Pit37SpouseResults(), "");
    } else {
        incomeRowsAndTotals(c, kSpouse);
        if (Exceeds(c.Num("p88"), c.Num("p85")))
            c.RegisterLimitMessage(SpouseContributionsAboveIncome, c.Num("p85"));
    }

    // p89, p90: dochód po odliczeniu składek.
    c.WriteAmount("p89", c.Num("p58") - c.Num("p87"));
    if (joint)
        c.WriteAmount("p90", c.Num("p85") - c.Num("p88"));

    if (Exceeds(c.Num("p91"), c.Num("p89")))
        c.RegisterLimitMessage(PitOAboveIncome, c.Num("p89"));
    if (joint && Exceeds(c.Num("p92"), c.Num("p90")))
        c.RegisterLimitMessage(SpousePitOAboveIncome, c.Num("p90"));

    const long double income = c.Num("p89") + c.Num("p90");
    const long double afterPitO = income - (c.Num("p91") + c.Num("p92"));
    if (Exceeds(c.Num("p93"), afterPitO))
        c.RegisterLimitMessage(HousingInterestAboveIncome, afterPitO);

    // p95, p96: wydatki mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p97: dochód po odliczeniach.
    const long double housingRoom = income - (c.Num("p91") + c.Num("p92") + c.Num("p93"));
    // The deduction is capped by the income left after the earlier ones. With income 50000,
    // earlier deductions of 45000 and p94 of 8000, p95 becomes 5000, p96 keeps 3000 for later and
    // p97 is 0.
    c.WriteAmount("p95", Exceeds(c.Num("p94"), housingRoom) ? housingRoom : c.Num("p94"));
    c.WriteAmount("p96", c.Num("p94") - c.Num("p95"));
    c.WriteAmount("p97", income - (c.Num("p91") + c.Num("p92") + c.Num("p93") + c.Num("p95")));

    // p98: podstawa obliczenia podatku; p99: podatek według skali; p101: podatek.
    c.WriteWholeNumber("p98", method == TaxMethod::Individual ? c.Num("p97") : c.Num("p97") / 2);
    const long double scaleTax = TaxByScale(c.Num("p98"));
    c.WriteRoundedTwice("p99", method == TaxMethod::Individual ? scaleTax : 2 * scaleTax);
    c.WriteAmount("p101", c.Num("p99") + c.Num("p100"));

    CheckDeductionsFromTax(c, {"p101", {"p102", "p103"}, {"p104", "p105"}}, kShared, joint);
    // p106: podatek po odliczeniach.
    c.WriteAmount("p106",
                  c.Num("p101") - (c.Num("p102") + c.Num("p103") + c.Num("p104") + c.Num("p105")));

    // p108, p109: ulgi mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p110: podatek należny.
    c.WriteAmount("p108", Exceeds(c.Num("p107"), c.Num("p106")) ? c.Num("p106") : c.Num("p107"));
    // What the tax could not absorb stays here: with p106 of 500 and p107 of 700, p108 is 500 and
    // p109 is 200.
    c.WriteAmount("p109", c.Num("p107") - c.Num("p108"));
    c.WriteWholeZloty("p110", c.Num("p106") - c.Num("p108"));

    // The entered p111 is replaced by the claim the rule returns, so p112 is calculated from that
    // claim and not from the entry.
    const PublicBenefit onePercent = ApplyPublicBenefitRule(c.Num("p110"), c.Num("p111"));
    c.WriteRoundedTwice("p111", onePercent.claim);
    if (onePercent.exceeded)
        c.RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);

    // p112: podatek należny po odliczeniu 1 %; p113: suma zaliczek pobranych przez płatników.
    const long double taxDue = c.Num("p110") - c.Num("p111");
    // A claim above the tax leaves zero here.
    c.WriteRoundedTwice("p112", IsNegative(taxDue) ? 0 : taxDue);
    c.WriteRoundedTwice("p113", c.Num("p59") + c.Num("p86"));

    // p114: różnica między podatkiem należnym a zaliczkami; p115: nadpłata.
    const long double balance = c.Num("p112") - c.Num("p113");
    // A balance of exactly zero takes this branch; in either case both fields are written, so no
    // amount from an earlier run remains.
    if (!IsNegative(balance)) {
        c.WriteAmount("p114", balance);
        c.WriteField("p115", "0,00");
    } else {
        c.WriteField("p114", "0,00");
        c.WriteAmount("p115", -balance);
    }

    c.WriteAttachmentCounts();
}
