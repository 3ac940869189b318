#include "calc/unitPrzelicz_PIT36.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PublicBenefit.h"
#include "calc/ScaleReturnSteps.h"
#include "calc/SplitDifference.h"
#include "calc/SpouseFields.h"
#include "fields/FieldHelpers.h"
#include "fields/TaxScale.h"
#include "fields/Taxation.h"
#include "text/NumberText.h"

#include <array>
#include <vector>

namespace {

using enum Pit36Message;

const ScaleReturnMessages kShared = {TaxationMethodMissing, PurposeMissing, HealthAboveTax,
                                     JointHealthAboveTax,   PitOAboveTax,   JointPitOAboveTax};

using SourceRow = std::array<const char*, 4>; // income, costs, profit, loss

// One person's part C: the sources split into profit or loss, pensions (whose income is their
// profit), and the totals.
struct IncomeColumns {
    SourceRow employment;
    std::array<const char*, 2> pensions; // income, profit
    std::array<SourceRow, 6> otherSources;
    std::vector<std::string> incomes, costs, profits, advances;
    std::array<const char*, 4> totals; // income, costs, profit, advances
};

const IncomeColumns kTaxpayer = {{"p39", "p40", "p41", "p42"},
                                 {"p44", "p45"},
                                 {{{"p47", "p48", "p49", "p50"},
                                   {"p53", "p54", "p55", "p56"},
                                   {"p58", "p59", "p60", "p61"},
                                   {"p63", "p64", "p65", "p66"},
                                   {"p68", "p69", "p70", "p71"},
                                   {"p73", "p74", "p75", "p76"}}},
                                 {"p39", "p44", "p47", "p53", "p58", "p63", "p68", "p73"},
                                 {"p40", "p48", "p54", "p59", "p64", "p69", "p74"},
                                 {"p41", "p45", "p49", "p52", "p55", "p60", "p65", "p70", "p75"},
                                 {"p43", "p46", "p51", "p57", "p62", "p67", "p72", "p77"},
                                 {"p78", "p79", "p80", "p81"}};

const IncomeColumns kSpouse = {{"p82", "p83", "p84", "p85"},
                               {"p87", "p88"},
                               {{{"p90", "p91", "p92", "p93"},
                                 {"p96", "p97", "p98", "p99"},
                                 {"p101", "p102", "p103", "p104"},
                                 {"p106", "p107", "p108", "p109"},
                                 {"p111", "p112", "p113", "p114"},
                                 {"p116", "p117", "p118", "p119"}}},
                               {"p82", "p87", "p90", "p96", "p101", "p106", "p111", "p116"},
                               {"p83", "p91", "p97", "p102", "p107", "p112", "p117"},
                               {"p84", "p88", "p92", "p95", "p98", "p103", "p108", "p113", "p118"},
                               {"p86", "p89", "p94", "p100", "p105", "p110", "p115", "p120"},
                               {"p121", "p122", "p123", "p124"}};

void incomeRowsAndTotals(Calculation& c, const IncomeColumns& cols) {
    c.SplitIncome(cols.employment[0], cols.employment[1], cols.employment[2], cols.employment[3]);
    c.WriteField(cols.pensions[1], c.ReadField(cols.pensions[0]));
    for (const auto& row : cols.otherSources)
        c.SplitIncome(row[0], row[1], row[2], row[3]);
    c.SumFields(cols.incomes, cols.totals[0]);
    c.SumFields(cols.costs, cols.totals[1]);
    c.SumFields(cols.profits, cols.totals[2]);
    c.SumFields(cols.advances, cols.totals[3]);
    c.WriteWholeNumber(cols.totals[3], c.Num(cols.totals[3]));
}

// One person's part E: the income with the children's, less exempt income, losses of earlier
// years and social insurance.
struct PartE {
    const char* income;
    const char* children;
    const char* exempt;
    const char* losses;
    const char* contributions;
    const char* result;
};

const PartE kTaxpayerPartE = {"p80", "p125", "p129", "p131", "p133", "p135"};
const PartE kSpousePartE = {"p123", "p126", "p130", "p132", "p134", "p136"};

void incomeAfterContributions(Calculation& c, const PartE& e, Pit36Message contributionsAboveIncome,
                              Pit36Message deductionsAboveIncome) {
    const long double income = c.Num(e.income) + c.Num(e.children);
    const long double deducted = c.Num(e.exempt) + c.Num(e.losses);
    const long double room = income - deducted;
    if (Exceeds(c.Num(e.contributions), room))
        c.RegisterLimitMessage(contributionsAboveIncome, room);
    c.WriteAmount(e.result, income - (deducted + c.Num(e.contributions)));
    if (Exceeds(deducted + c.Num(e.contributions), income))
        c.RegisterLimitMessage(deductionsAboveIncome, room);
}

// An amount left at 0 passes, whatever its limit (even a negative one).
void checkFilledAmount(Calculation& c, const char* field, long double limit, Pit36Message message) {
    const long double amount = c.Num(field);
    if (amount != 0 && Exceeds(amount, limit))
        c.RegisterLimitMessage(message, limit);
}

void checkDeductionsFromIncome(Calculation& c, bool joint) {
    if (Exceeds(c.Num("p137"), c.Num("p135")))
        c.RegisterLimitMessage(PitOAboveIncome, c.Num("p135"));
    if (joint && Exceeds(c.Num("p138"), c.Num("p136")))
        c.RegisterLimitMessage(SpousePitOAboveIncome, c.Num("p136"));

    checkFilledAmount(c, "p139", c.Num("p135") - (c.Num("p137") + (joint ? c.Num("p138") : 0)),
                      joint ? JointHousingInterestAboveIncome : HousingInterestAboveIncome);
    checkFilledAmount(c, "p140", c.Num("p135") - (c.Num("p137") + c.Num("p139")),
                      ReductionAboveIncome);
    if (joint)
        checkFilledAmount(c, "p141", c.Num("p136") - (c.Num("p138") + c.Num("p139")),
                          SpouseReductionAboveIncome);
    // p143 is what the previous run left: it is recomputed only after these checks.
    checkFilledAmount(c, "p145", c.Num("p135") - (c.Num("p137") + c.Num("p139") + c.Num("p143")),
                      ZoneIncomeAboveIncome);
    if (joint)
        checkFilledAmount(c, "p146",
                          c.Num("p136") - (c.Num("p138") + c.Num("p139") + c.Num("p143")),
                          SpouseZoneIncomeAboveIncome);

    if (Exceeds(c.Num("p137") + c.Num("p140") + c.Num("p145"), c.Num("p135")))
        c.RegisterMessage(PartFAboveIncome);
    if (joint && Exceeds(c.Num("p138") + c.Num("p141") + c.Num("p146"), c.Num("p136")))
        c.RegisterMessage(SpousePartFAboveIncome);
}

void writeNotBelowZero(Calculation& c, const char* field, long double value) {
    c.WriteAmount(field, IsNegative(value) ? 0 : value);
}

// p143, p144: wydatki mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
// p159: dochód do opodatkowania.
void incomeToBeTaxed(Calculation& c) {
    const long double income = c.Num("p135") + c.Num("p136");
    const long double housingRoom =
        income - (c.Num("p137") + c.Num("p138") + c.Num("p139") + c.Num("p140") + c.Num("p141"));
    c.WriteAmount("p143", Exceeds(c.Num("p142"), housingRoom) ? housingRoom : c.Num("p142"));
    c.WriteAmount("p144", c.Num("p142") - c.Num("p143"));
    writeNotBelowZero(c, "p159",
                      income -
                          (c.Num("p137") + c.Num("p138") + c.Num("p139") + c.Num("p140") +
                           c.Num("p141") + c.Num("p143") + c.Num("p145") + c.Num("p146")) +
                          (c.Num("p149") + c.Num("p150")));
}

// The tax of the base p162. Foreign income (p160, p161) stays out of the base but raises the
// rate: the scale's average rate on the income with it, as a percentage rounded twice.
long double taxOfBase(Calculation& c, TaxMethod method) {
    const bool halved = method != TaxMethod::Individual;
    const long double base = c.Num("p162");
    if (c.Num("p160") == 0 && c.Num("p161") == 0)
        return halved ? 2 * TaxByScale(base) : TaxByScale(base);
    const long double withForeign = halved ? (c.Num("p159") + c.Num("p160") + c.Num("p161")) / 2
                                           : c.Num("p159") + c.Num("p160");
    const long double rateBase = TextToNumber(FormatWholeNumber(withForeign), 0);
    // A rate base that rounds to nothing has no rate; the tax is then 0.
    if (rateBase == 0)
        return 0;
    const long double rate =
        TextToNumber(FormatRounded("%.2f", TaxByScale(rateBase) / rateBase * 100), 0);
    const long double tax = rate / 100 * base;
    return halved ? 2 * tax : tax;
}

// p173, p174: ulgi mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
// p175: podatek po odliczeniach.
void taxAfterDeductions(Calculation& c) {
    const long double deductions = c.Num("p168") + c.Num("p169") + c.Num("p170") + c.Num("p171");
    const long double reliefRoom = c.Num("p167") - deductions;
    c.WriteAmount("p173", Exceeds(c.Num("p172"), reliefRoom) ? reliefRoom : c.Num("p172"));
    c.WriteAmount("p174", c.Num("p172") - c.Num("p173"));
    if (Exceeds(deductions, c.Num("p167")))
        c.RegisterMessage(PartIAboveTax);
    c.WriteAmount("p175", c.Num("p167") - (deductions + c.Num("p173")));
}

} // namespace

void RecalculatePIT36(Calculation& c) {
    const TaxMethod method = OpenScaleReturn(c, kShared);
    const bool joint = IsJointTaxation(method);

    incomeRowsAndTotals(c, kTaxpayer);
    if (joint) {
        incomeRowsAndTotals(c, kSpouse);
    } else {
        c.ClearFields(Pit36SpouseFields(), "");
        c.ClearFields(Pit36SpouseStatements(), "[  ]");
    }

    incomeAfterContributions(c, kTaxpayerPartE, ContributionsAboveIncome, DeductionsAboveIncome);
    if (joint)
        incomeAfterContributions(c, kSpousePartE, SpouseContributionsAboveIncome,
                                 SpouseDeductionsAboveIncome);
    checkDeductionsFromIncome(c, joint);
    incomeToBeTaxed(c);

    // p162: podstawa obliczenia podatku; p163: podatek według skali; p167: podatek.
    c.WriteWholeNumber("p162", method == TaxMethod::Individual ? c.Num("p159") : c.Num("p159") / 2);
    c.WriteRoundedTwice("p163", taxOfBase(c, method));
    writeNotBelowZero(c, "p167", (c.Num("p163") + c.Num("p164")) - (c.Num("p165") + c.Num("p166")));

    CheckDeductionsFromTax(c, {"p167", {"p168", "p169"}, {"p170", "p171"}}, kShared, joint);
    taxAfterDeductions(c);
    // p178: podatek należny.
    c.WriteWholeZloty("p178", c.Num("p175") + c.Num("p176") + c.Num("p177"));

    const PublicBenefit onePercent = ApplyPublicBenefitRule(c.Num("p178"), c.Num("p179"));
    c.WriteAmount("p179", onePercent.claim);
    if (onePercent.exceeded)
        c.RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);
    // p180: podatek należny po odliczeniu 1 %.
    writeNotBelowZero(c, "p180", c.Num("p178") - c.Num("p179"));

    // p181: suma zaliczek; p182, p183: różnica między podatkiem a zaliczkami, nadwyżka zaliczek;
    // p189, p190: kwota do zapłaty, nadpłata.
    c.WriteAmount("p181", c.Num("p81") + c.Num("p124") + c.Num("p127") + c.Num("p128"));
    SplitDifference(c, "p182", "p183", c.Num("p180") - c.Num("p181"), &Calculation::WriteAmount);
    SplitDifference(c, "p189", "p190",
                    (c.Num("p180") + c.Num("p185") + c.Num("p186")) -
                        (c.Num("p184") + c.Num("p187") + c.Num("p188")),
                    &Calculation::WriteAmount);

    c.WriteAttachmentCounts();
}
