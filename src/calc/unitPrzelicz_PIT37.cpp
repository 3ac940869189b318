#include "calc/unitPrzelicz_PIT37.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/PublicBenefit.h"
#include "calc/ScaleReturnSteps.h"
#include "calc/SpouseFields.h"
#include "fields/AttachmentCounts.h"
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

const IncomeColumns kTaxpayer = {{"p33", "p34", "p35", "p36"},       {"p38", "p39"},
                                 {"p41", "p42", "p43", "p44"},       {"p46", "p47", "p48", "p49"},
                                 {"p51", "p52", "p53", "p54"},       {"p56", "p57", "p58", "p59"},
                                 {"p37", "p40", "p45", "p50", "p55"}};
const IncomeColumns kSpouse = {{"p60", "p61", "p62", "p63"},       {"p65", "p66"},
                               {"p68", "p69", "p70", "p71"},       {"p73", "p74", "p75", "p76"},
                               {"p78", "p79", "p80", "p81"},       {"p83", "p84", "p85", "p86"},
                               {"p64", "p67", "p72", "p77", "p82"}};

void incomeRowsAndTotals(const IncomeColumns& c) {
    SplitIncome(c.employment[0], c.employment[1], c.employment[2], c.employment[3]);
    WriteAmount(c.pensions[1], Num(c.pensions[0]));
    for (const auto* row : {&c.activity, &c.rights, &c.other})
        SplitIncome((*row)[0], (*row)[1], (*row)[2], (*row)[3]);
    SumFields({c.employment[0], c.pensions[0], c.activity[0], c.rights[0], c.other[0]},
              c.totals[0]);
    SumFields({c.employment[1], c.activity[1], c.rights[1], c.other[1]}, c.totals[1]);
    SumFields({c.employment[2], c.pensions[1], c.activity[2], c.rights[2], c.other[2]},
              c.totals[2]);
    SumFields(c.advances, c.totals[3]);
    WriteWholeNumber(c.totals[3], Num(c.totals[3]));
}

} // namespace

void RecalculatePIT37() {
    const TaxMethod method = OpenScaleReturn(kShared);
    const bool joint = IsJointTaxation(method);

    incomeRowsAndTotals(kTaxpayer);
    if (Exceeds(Num("p87"), Num("p58")))
        RegisterLimitMessage(ContributionsAboveIncome, Num("p58"));

    if (!joint) {
        ClearFields(Pit37SpouseEntries(), "");
        ClearFields(Pit37SpouseResults(), "");
    } else {
        incomeRowsAndTotals(kSpouse);
        if (Exceeds(Num("p88"), Num("p85")))
            RegisterLimitMessage(SpouseContributionsAboveIncome, Num("p85"));
    }

    // p89, p90: dochód po odliczeniu składek.
    WriteAmount("p89", Num("p58") - Num("p87"));
    if (joint)
        WriteAmount("p90", Num("p85") - Num("p88"));

    if (Exceeds(Num("p91"), Num("p89")))
        RegisterLimitMessage(PitOAboveIncome, Num("p89"));
    if (joint && Exceeds(Num("p92"), Num("p90")))
        RegisterLimitMessage(SpousePitOAboveIncome, Num("p90"));

    const long double income = Num("p89") + Num("p90");
    const long double afterPitO = income - (Num("p91") + Num("p92"));
    if (Exceeds(Num("p93"), afterPitO))
        RegisterLimitMessage(HousingInterestAboveIncome, afterPitO);

    // p95, p96: wydatki mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p97: dochód po odliczeniach.
    const long double housingRoom = income - (Num("p91") + Num("p92") + Num("p93"));
    WriteAmount("p95", Exceeds(Num("p94"), housingRoom) ? housingRoom : Num("p94"));
    WriteAmount("p96", Num("p94") - Num("p95"));
    WriteAmount("p97", income - (Num("p91") + Num("p92") + Num("p93") + Num("p95")));

    // p98: podstawa obliczenia podatku; p99: podatek według skali; p101: podatek.
    WriteWholeNumber("p98", method == TaxMethod::Individual ? Num("p97") : Num("p97") / 2);
    const long double scaleTax = TaxByScale(Num("p98"));
    WriteRoundedTwice("p99", method == TaxMethod::Individual ? scaleTax : 2 * scaleTax);
    WriteAmount("p101", Num("p99") + Num("p100"));

    CheckDeductionsFromTax({"p101", {"p102", "p103"}, {"p104", "p105"}}, kShared, joint);
    // p106: podatek po odliczeniach.
    WriteAmount("p106", Num("p101") - (Num("p102") + Num("p103") + Num("p104") + Num("p105")));

    // p108, p109: ulgi mieszkaniowe odliczane w roku podatkowym, pozostające do odliczenia;
    // p110: podatek należny.
    WriteAmount("p108", Exceeds(Num("p107"), Num("p106")) ? Num("p106") : Num("p107"));
    WriteAmount("p109", Num("p107") - Num("p108"));
    WriteWholeZloty("p110", Num("p106") - Num("p108"));

    const PublicBenefit onePercent = ApplyPublicBenefitRule(Num("p110"), Num("p111"));
    WriteRoundedTwice("p111", onePercent.claim);
    if (onePercent.exceeded)
        RegisterLimitMessage(OnePercentAboveLimit, onePercent.limit);

    // p112: podatek należny po odliczeniu 1 %; p113: suma zaliczek pobranych przez płatników.
    const long double taxDue = Num("p110") - Num("p111");
    WriteRoundedTwice("p112", IsNegative(taxDue) ? 0 : taxDue);
    WriteRoundedTwice("p113", Num("p59") + Num("p86"));

    // p114: różnica między podatkiem należnym a zaliczkami; p115: nadpłata.
    const long double balance = Num("p112") - Num("p113");
    if (!IsNegative(balance)) {
        WriteAmount("p114", balance);
        WriteField("p115", "0,00");
    } else {
        WriteField("p114", "0,00");
        WriteAmount("p115", -balance);
    }

    WriteAttachmentCounts();
}
