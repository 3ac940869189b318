/*
 * Totals the deductions of a PIT/O and checks them against the list of donations and the
 * declaration they belong to. Fields that do not apply are cleared first, and an attachment not
 * numbered 1 ends there. The first one gathers part D from the whole set, sums its own deductions
 * and picks from the limit tables the rule for the current declaration. Findings become messages;
 * the entered amounts are not reduced to the limits.
 */
#include "calc/unitPrzelicz_PITO.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/PositionRange.h"
#include "calc/SpouseFields.h"
#include "calc/WholeGrosze.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "fields/Taxation.h"
#include "session/ProgramState.h"
#include "text/NumberText.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using enum PitOMessage;
constexpr long double kInternetLimit = 760;
constexpr long double kDonationsRate = 0.06L;

// A limit taken from the declaration: the sum of `base` less the sum of `deducted`.
struct DeclarationLimit {
    Form declaration; // the declaration the rule belongs to
    std::vector<std::string> base;
    std::vector<std::string> deducted;
    PitOMessage message;
    std::optional<PitOMessage> donationsMessage; // p11 or p12 above 6 % of the base
};

// Only PIT-28 subtracts earlier deductions here; the other two name a single field of the
// declaration as the base.
const DeclarationLimit kIncomeLimits[] = {
    {Form::PIT28,
     {"p42", "p49"},
     {"p62", "p63"},
     IncomeDeductionsAbovePit28,
     DonationsAbovePit28Limit},
    {Form::PIT36, {"p135"}, {}, IncomeDeductionsAbovePit36, DonationsAbovePit36Limit},
    {Form::PIT37, {"p89"}, {}, IncomeDeductionsAbovePit37, DonationsAbovePit37Limit},
};
const DeclarationLimit kSpouseIncomeLimits[] = {
    {Form::PIT36, {"p136"}, {}, SpouseIncomeDeductionsAbovePit36, SpouseDonationsAbovePit36Limit},
    {Form::PIT37, {"p90"}, {}, SpouseIncomeDeductionsAbovePit37, SpouseDonationsAbovePit37Limit},
};
const DeclarationLimit kTaxLimits[] = {
    {Form::PIT28, {"p96"}, {"p97"}, TaxDeductionsAbovePit28, std::nullopt},
    {Form::PIT36, {"p167"}, {"p168"}, TaxDeductionsAbovePit36, std::nullopt},
    {Form::PIT37, {"p101"}, {"p102"}, TaxDeductionsAbovePit37, std::nullopt},
};
// Jointly taxed spouses share one tax, so both entries in p168 and p169, or p102 and p103, are
// taken off before their combined deductions are compared with it.
const DeclarationLimit kJointTaxLimits[] = {
    {Form::PIT36, {"p167"}, {"p168", "p169"}, JointTaxDeductionsAbovePit36, std::nullopt},
    {Form::PIT37, {"p101"}, {"p102", "p103"}, JointTaxDeductionsAbovePit37, std::nullopt},
};

const DeclarationLimit* ruleFor(int declaration, std::span<const DeclarationLimit> rules) {
    for (const auto& rule : rules)
        if (FormIndex(rule.declaration) == declaration)
            return &rule;
    // A declaration without a rule, such as PIT-28 in the spouse's table, gives null, and
    // checkAgainstDeclaration then does nothing.
    return nullptr;
}

// Parts B and C belong to the attachment numbered 1 only.
void clearPartsBAndC(Calculation& c) {
    c.ClearFields(PositionRange(11, 25), "");
    c.ClearFields(PositionRange(28, 34), "");
    c.ClearFields({"p26", "p27", "p35", "p36"}, "");
}

struct PartDTotals {
    long double taxpayer = 0;
    long double spouse = 0;
};

// The donations listed in part D of every PIT/O of the set.
PartDTotals partDTotals(Calculation& c) {
    PartDTotals totals;
    for (const auto& instance : c.ListInstances("PITOa")) {
        totals.taxpayer += c.SumFieldsInSection({"p48", "p61"}, instance);
        totals.spouse += c.SumFieldsInSection({"p49", "p62"}, instance);
    }
    return totals;
}

// The donations of part B against the list of part D, both as two decimals rounded twice.
void checkDonations(Calculation& c, long double partB, long double partD,
                    PitOMessage missingMessage, PitOMessage differMessage) {
    // Donations claimed with nothing listed get their own message, and the return keeps the
    // difference from being reported as well. A list without a claim falls through and is reported
    // as a difference.
    if (Exceeds(partB, 0) && CompareComputed(partD, 0) == 0) {
        c.RegisterMessage(missingMessage);
        return;
    }
    // Comparing the formatted amounts makes the check agree with the two texts shown in the
    // message and ignores differences below a grosz.
    const std::string partBText = FormatAmountRoundedTwice(partB);
    const std::string partDText = FormatAmountRoundedTwice(partD);
    if (TextToNumber(partBText, 0) != TextToNumber(partDText, 0))
        c.RegisterMessage(differMessage, {partDText, partBText});
}

void checkInternet(Calculation& c, const char* field, PitOMessage message) {
    if (Exceeds(c.Num(field), kInternetLimit))
        c.RegisterLimitMessage(message, kInternetLimit);
}

// Checks a total (and the donations of art.26 ust.1 pkt 9) against the declaration's limit.
void checkAgainstDeclaration(Calculation& c, const DeclarationLimit* rule, long double total,
                             const char* donations) {
    if (!rule)
        return;
    const std::string declaration(MainPageTable[FormIndex(rule->declaration)]);
    const long double base = c.SumFieldsInSection(rule->base, declaration);
    // With a PIT-28 whose p42 and p49 add up to 10000 and whose p62 and p63 add up to 1000, a
    // total above 9000 is reported.
    if (Exceeds(total, base - c.SumFieldsInSection(rule->deducted, declaration)))
        c.RegisterMessage(rule->message);
    // The tax tables have no donations message, so their callers may pass null for donations: it
    // is not used past this point.
    if (!rule->donationsMessage)
        return;
    // The rate applies to the base before the deducted fields are taken off: a base of 10000
    // allows 600.
    const long double donationsLimit = RoundToWholeGrosze(base * kDonationsRate);
    if (Exceeds(c.Num(donations), donationsLimit))
        c.RegisterLimitMessage(*rule->donationsMessage, donationsLimit);
}

} // namespace

void RecalculatePITO(Calculation& c) {
    const int declaration = DeclarationIndex();
    const bool joint = c.JointTaxation();

    if (!joint) {
        c.ClearFields(PitOSpouseFields(), "");
        c.ClearFields({"p27", "p36"}, "");
    }
    // These two fields enter the sums p26 and p27, so they are cleared before the totals are
    // formed.
    if (declaration == FormIndex(Form::PIT28))
        c.ClearFields({"p21", "p22"}, "");
    // Returning here also keeps the donations and limits from being checked again for each further
    // attachment.
    if (c.Num("p4") != 1) {
        clearPartsBAndC(c);
        return;
    }

    const PartDTotals listed = partDTotals(c);
    checkDonations(c, c.Num("p11") + c.Num("p13"), listed.taxpayer, DonationsListMissing,
                   DonationsListDiffers);
    checkDonations(c, c.Num("p12") + c.Num("p14"), listed.spouse, SpouseDonationsListMissing,
                   SpouseDonationsListDiffers);
    checkInternet(c, "p19", InternetAboveLimit);
    checkInternet(c, "p20", SpouseInternetAboveLimit);

    // The sum has to be written before the check below, which reads p26 back.
    c.SumFields({"p11", "p13", "p15", "p17", "p19", "p21", "p24"}, "p26");
    c.SumFields({"p28", "p30", "p33"}, "p35");
    checkAgainstDeclaration(c, ruleFor(declaration, kIncomeLimits), c.Num("p26"), "p11");

    if (joint) {
        c.SumFields({"p12", "p14", "p16", "p18", "p20", "p22", "p25"}, "p27");
        c.SumFields({"p29", "p31", "p34"}, "p36");
        checkAgainstDeclaration(c, ruleFor(declaration, kSpouseIncomeLimits), c.Num("p27"), "p12");
        // The spouses' incomes are checked separately, but their deductions from tax are checked
        // as one sum.
        checkAgainstDeclaration(c, ruleFor(declaration, kJointTaxLimits),
                                c.Num("p35") + c.Num("p36"), nullptr);
    } else {
        checkAgainstDeclaration(c, ruleFor(declaration, kTaxLimits), c.Num("p35"), nullptr);
    }
}
