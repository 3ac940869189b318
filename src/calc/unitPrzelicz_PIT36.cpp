#include "calc/unitPrzelicz_PIT36.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PublicBenefit.h"
#include "calc/ScaleReturnSteps.h"
#include "calc/SplitDifference.h"
#include "calc/SpouseFields.h"
#include "fields/AttachmentCounts.h"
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

void incomeRowsAndTotals(const IncomeColumns& c) {
    SplitIncome(c.employment[0], c.employment[1], c.employment[2], c.employment[3]);
    WriteField(c.pensions[1], ReadField(c.pensions[0]));
    for (const auto& row : c.otherSources)
        SplitIncome(row[0], row[1], row[2], row[3]);
    SumFields(c.incomes, c.totals[0]);
    SumFields(c.costs, c.totals[1]);
    SumFields(c.profits, c.totals[2]);
    SumFields(c.advances, c.totals[3]);
    WriteWholeNumber(c.totals[3], Num(c.totals[3]));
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

void incomeAfterContributions(const PartE& e, Pit36Message contributionsAboveIncome,
                              Pit36Message deductionsAboveIncome) {
    const long double income = Num(e.income) + Num(e.children);
    const long double deducted = Num(e.exempt) + Num(e.losses);
    const long double room = income - deducted;
    if (Exceeds(Num(e.contributions), room))
        RegisterLimitMessage(contributionsAboveIncome, room);
    WriteAmount(e.result, income - (deducted + Num(e.contributions)));
    if (Exceeds(deducted + Num(e.contributions), income))
        RegisterLimitMessage(deductionsAboveIncome, room);
}

// An amount left at 0 passes, whatever its limit (even a negative one).
void checkFilledAmount(const char* field, long double limit, Pit36Message message) {
    const long double amount = Num(field);
    if (amount != 0 && Exceeds(amount, limit))
        RegisterLimitMessage(message, limit);
}

void checkDeductionsFromIncome(bool joint) {
    if (Exceeds(Num("p137"), Num("p135")))
        RegisterLimitMessage(PitOAboveIncome, Num("p135"));
    if (joint && Exceeds(Num("p138"), Num("p136")))
        RegisterLimitMessage(SpousePitOAboveIncome, Num("p136"));

    checkFilledAmount("p139", Num("p135") - (Num("p137") + (joint ? Num("p138") : 0)),
                      joint ? JointHousingInterestAboveIncome : HousingInterestAboveIncome);
    checkFilledAmount("p140", Num("p135") - (Num("p137") + Num("p139")), ReductionAboveIncome);
    if (joint)
        checkFilledAmount("p141", Num("p136") - (Num("p138") + Num("p139")),
                          SpouseReductionAboveIncome);
    // p143 is what the previous run left: it is recomputed only after these checks.
    checkFilledAmount("p145", Num("p135") - (Num("p137") + Num("p139") + Num("p143")),
                      ZoneIncomeAboveIncome);
    if (joint)
        checkFilledAmount("p146", Num("p136") - (Num("p138") + Num("p139") + Num("p143")),
                          SpouseZoneIncomeAboveIncome);

    if (Exceeds(Num("p137") + Num("p140") + Num("p145"), Num("p135")))
        RegisterMessage(PartFAboveIncome);
    if (joint && Exceeds(Num("p138") + Num("p141") + Num("p146"), Num("p136")))
        RegisterMessage(SpousePartFAboveIncome);
}

void writeNotBelowZero(const char* field, long double value) {
    WriteAmount(field, IsNegative(value) ? 0 : value);
}

// p143, p144: wydatki mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
// p159: dochód do opodatkowania.
void incomeToBeTaxed() {
    const long double income = Num("p135") + Num("p136");
    const long double housingRoom =
        income - (Num("p137") + Num("p138") + Num("p139") + Num("p140") + Num("p141"));
    WriteAmount("p143", Exceeds(Num("p142"), housingRoom) ? housingRoom : Num("p142"));
    WriteAmount("p144", Num("p142") - Num("p143"));
    writeNotBelowZero("p159", income -
                                  (Num("p137") + Num("p138") + Num("p139") + Num("p140") +
                                   Num("p141") + Num("p143") + Num("p145") + Num("p146")) +
                                  (Num("p149") + Num("p150")));
}

// The tax of the base p162. Foreign income (p160, p161) stays out of the base but raises the
// rate: the scale's average rate on the income with it, as a percentage rounded twice.
long double taxOfBase(TaxMethod method) {
    const bool halved = method != TaxMethod::Individual;
    const long double base = Num("p162");
    if (Num("p160") == 0 && Num("p161") == 0)
        return halved ? 2 * TaxByScale(base) : TaxByScale(base);
    const long double withForeign =
        halved ? (Num("p159") + Num("p160") + Num("p161")) / 2 : Num("p159") + Num("p160");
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
void taxAfterDeductions() {
    const long double deductions = Num("p168") + Num("p169") + Num("p170") + Num("p171");
    const long double reliefRoom = Num("p167") - deductions;
    WriteAmount("p173", Exceeds(Num("p172"), reliefRoom) ? reliefRoom : Num("p172"));
    WriteAmount("p174", Num("p172") - Num("p173"));
    if (Exceeds(deductions, Num("p167")))
        RegisterMessage(PartIAboveTax);
    WriteAmount("p175", Num("p167") - (deductions + Num("p173")));
}

} // namespace

void RecalculatePIT36() {
    const TaxMethod method = OpenScaleReturn(kShared);
    const bool joint = IsJointTaxation(method);

    incomeRowsAndTotals(kTaxpayer);
    if (joint) {
        incomeRowsAndTotals(kSpouse);
    } else {
        ClearFields(Pit36SpouseFields(), "");
        ClearFields(Pit36SpouseStatements(), "[  ]");
    }

    incomeAfterContributions(kTaxpayerPartE, ContributionsAboveIncome, DeductionsAboveIncome);
    if (joint)
        incomeAfterContributions(kSpousePartE, SpouseContributionsAboveIncome,
                                 SpouseDeductionsAboveIncome);
    checkDeductionsFromIncome(joint);
    incomeToBeTaxed();

    // p162: podstawa obliczenia podatku; p163: podatek według skali; p167: podatek.
    WriteWholeNumber("p162", method == TaxMethod::Individual ? Num("p159") : Num("p159") / 2);
    WriteRoundedTwice("p163", taxOfBase(method));
    writeNotBelowZero("p167", (Num("p163") + Num("p164")) - (Num("p165") + Num("p166")));

    CheckDeductionsFromTax({"p167", {"p168", "p169"}, {"p170", "p171"}}, kShared, joint);
    taxAfterDeductions();
    // p178: podatek należny.
    WriteWholeZloty("p178", Num("p175") + Num("p176") + Num("p177"));

    const PublicBenefit onePercent = ApplyPublicBenefitRule(Num("p178"), Num("p179"));
    WriteAmount("p179", onePercent.claim);
    if (onePercent.exceeded)
        RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);
    // p180: podatek należny po odliczeniu 1 %.
    writeNotBelowZero("p180", Num("p178") - Num("p179"));

    // p181: suma zaliczek; p182, p183: różnica między podatkiem a zaliczkami, nadwyżka zaliczek;
    // p189, p190: kwota do zapłaty, nadpłata.
    WriteAmount("p181", Num("p81") + Num("p124") + Num("p127") + Num("p128"));
    SplitDifference("p182", "p183", Num("p180") - Num("p181"), WriteAmount);
    SplitDifference("p189", "p190",
                    (Num("p180") + Num("p185") + Num("p186")) -
                        (Num("p184") + Num("p187") + Num("p188")),
                    WriteAmount);

    WriteAttachmentCounts();
}
