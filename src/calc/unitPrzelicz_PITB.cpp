/*
 * Calculates one PIT/B instance and then renews part D across all instances of the set. The
 * instance's own rows and its three partnerships come first, because the part D sums read the
 * shares written there. Owners decides whose attachments count, and PersonTotals gathers one
 * person's amounts and writes them into a single instance. Recalculating one attachment can
 * therefore change fields of another.
 */
#include "calc/unitPrzelicz_PITB.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "fields/Taxation.h"
#include "text/NumberText.h"

#include <vector>

namespace {

using enum PitBMessage;

struct Partnership {
    const char* share; // in per cent
    const char* income;
    const char* incomeShare;
    const char* costs;
    const char* costsShare;
    const char* result;
    const char* resultShare;
    PitBMessage shareAbove100;
};

const Partnership kPartnerships[] = {
    {"p20", "p24", "p25", "p26", "p27", "p28", "p29", FirstShareAbove100},
    {"p31", "p35", "p36", "p37", "p38", "p39", "p40", SecondShareAbove100},
    {"p42", "p46", "p47", "p48", "p49", "p50", "p51", ThirdShareAbove100}};

// Part D fields, blanked in each instance before the new totals are written.
const std::vector<std::string> kPartD = {"p52", "p53", "p54", "p55"};
// The person's own income and costs: two businesses and the shares of three partnerships.
const std::vector<std::string> kIncomes = {"p10", "p16", "p25", "p36", "p47"};
const std::vector<std::string> kCosts = {"p11", "p17", "p27", "p38", "p49"};

void partnershipShares(Calculation& c, const Partnership& p) {
    const long double share = c.Num(p.share) / 100;
    c.WriteRoundedTwice(p.incomeShare, c.Num(p.income) * share);
    c.WriteRoundedTwice(p.costsShare, c.Num(p.costs) * share);
    c.WriteRoundedTwice(p.result, c.Num(p.income) - c.Num(p.costs));
    c.WriteRoundedTwice(p.resultShare, c.Num(p.incomeShare) - c.Num(p.costsShare));
}

// The identifiers of the taxpayer and the spouse whose attachments part D totals. With PIT-36
// they are the declaration's; otherwise the instance's own, so it totals its owner's copies.
struct Owners {
    std::string taxpayer;
    std::string spouse; // empty when there is none to total for
};

// Outside PIT-36 there is no second person, and the empty spouse matches nothing because instances
// without a number are skipped in partDTotals.
Owners ownersOf(Calculation& c, int declaration) {
    if (declaration != FormIndex(Form::PIT36))
        return {c.ReadField("p1"), ""};
    Owners owners{c.ReadField("p1", "", "PIT36a"), c.ReadField("p2", "", "PIT36a")};
    // The same number entered for both would otherwise let a wrong number pass as two people; with
    // the spouse emptied all copies count once, for the taxpayer.
    if (owners.spouse == owners.taxpayer)
        owners.spouse.clear();
    return owners;
}

// One person's part D: the sums over the person's instances, written into the last of them.
struct PersonTotals {
    std::string target;
    long double income = 0;
    long double costs = 0;

    void add(const Calculation& c, const std::string& section) {
        // Each call overwrites the target, so the totals end up in the person's last instance in
        // list order.
        target = section;
        income += c.SumFieldsInSection(kIncomes, section);
        costs += c.SumFieldsInSection(kCosts, section);
    }

    void write(Calculation& c) const {
        // No instance of this person was found, so there is nowhere to write.
        if (target.empty())
            return;
        c.WriteField("p52", FormatAmount(income), target);
        c.WriteField("p53", FormatAmount(costs), target);
        // Income 1000 and costs 1200 give p54 0,00 and p55 200; equal amounts leave both at zero.
        const bool profit = Exceeds(income, costs);
        c.WriteField("p54", profit ? FormatAmount(income - costs) : "0,00", target);
        c.WriteField("p55", profit ? "0,00" : FormatAmount(costs - income), target);
    }
};

void partDTotals(Calculation& c, int declaration, const Owners& owners) {
    PersonTotals taxpayer;
    PersonTotals spouse;
    for (const auto& instance : c.ListInstances("PITBa")) {
        // Clearing comes before any skipping, so totals left in an instance that is no longer the
        // last one, or that has lost its number, disappear.
        for (const auto& field : kPartD)
            c.WriteField(field, "", instance);
        const std::string owner = c.ReadField("p1", "", instance);
        // With PIT-36L part D stays blank.
        if (declaration == FormIndex(Form::PIT36L) || owner.empty())
            continue;
        if (owner == owners.taxpayer)
            taxpayer.add(c, instance);
        else if (owner == owners.spouse)
            spouse.add(c, instance);
    }
    taxpayer.write(c);
    spouse.write(c);
}

} // namespace

void RecalculatePITB(Calculation& c) {
    const int declaration = DeclarationIndex();

    c.WriteAmount("p12", c.Num("p10") - c.Num("p11"));
    c.WriteAmount("p18", c.Num("p16") - c.Num("p17"));

    for (const auto& partnership : kPartnerships)
        if (Exceeds(c.Num(partnership.share), 100))
            c.RegisterMessage(partnership.shareAbove100);
    for (const auto& partnership : kPartnerships)
        partnershipShares(c, partnership);

    const Owners owners = ownersOf(c, declaration);
    const std::string own = c.ReadField("p1");
    // The second message can arise only with PIT-36, since otherwise the taxpayer's number is read
    // from this very field.
    if (own.empty())
        c.RegisterMessage(TaxNumberMissing);
    else if (own != owners.taxpayer && own != owners.spouse)
        c.RegisterMessage(TaxNumberOfNoFiler);

    partDTotals(c, declaration, owners);
}
