#include "calc/unitPrzelicz_PITB.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/InstanceList.h"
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

const std::vector<std::string> kPartD = {"p52", "p53", "p54", "p55"};
// The person's own income and costs: two businesses and the shares of three partnerships.
const std::vector<std::string> kIncomes = {"p10", "p16", "p25", "p36", "p47"};
const std::vector<std::string> kCosts = {"p11", "p17", "p27", "p38", "p49"};

void partnershipShares(const Partnership& p) {
    const long double share = Num(p.share) / 100;
    WriteRoundedTwice(p.incomeShare, Num(p.income) * share);
    WriteRoundedTwice(p.costsShare, Num(p.costs) * share);
    WriteRoundedTwice(p.result, Num(p.income) - Num(p.costs));
    WriteRoundedTwice(p.resultShare, Num(p.incomeShare) - Num(p.costsShare));
}

// The identifiers of the taxpayer and the spouse whose attachments part D totals. With PIT-36
// they are the declaration's; otherwise the instance's own, so it totals its owner's copies.
struct Owners {
    std::string taxpayer;
    std::string spouse; // empty when there is none to total for
};

Owners ownersOf(int declaration) {
    if (declaration != FormIndex(Form::PIT36))
        return {ReadField("p1"), ""};
    Owners owners{ReadField("p1", "", "PIT36a"), ReadField("p2", "", "PIT36a")};
    if (owners.spouse == owners.taxpayer)
        owners.spouse.clear();
    return owners;
}

// One person's part D: the sums over the person's instances, written into the last of them.
struct PersonTotals {
    std::string target;
    long double income = 0;
    long double costs = 0;

    void add(const std::string& section) {
        target = section;
        income += SumFieldsInSection(kIncomes, section);
        costs += SumFieldsInSection(kCosts, section);
    }

    void write() const {
        if (target.empty())
            return;
        WriteField("p52", FormatAmount(income), target);
        WriteField("p53", FormatAmount(costs), target);
        const bool profit = Exceeds(income, costs);
        WriteField("p54", profit ? FormatAmount(income - costs) : "0,00", target);
        WriteField("p55", profit ? "0,00" : FormatAmount(costs - income), target);
    }
};

void partDTotals(int declaration, const Owners& owners) {
    PersonTotals taxpayer;
    PersonTotals spouse;
    for (const auto& instance : ListInstances("PITBa")) {
        for (const auto& field : kPartD)
            WriteField(field, "", instance);
        const std::string owner = ReadField("p1", "", instance);
        if (declaration == FormIndex(Form::PIT36L) || owner.empty())
            continue;
        if (owner == owners.taxpayer)
            taxpayer.add(instance);
        else if (owner == owners.spouse)
            spouse.add(instance);
    }
    taxpayer.write();
    spouse.write();
}

} // namespace

void RecalculatePITB() {
    const int declaration = DeclarationIndex();

    WriteAmount("p12", Num("p10") - Num("p11"));
    WriteAmount("p18", Num("p16") - Num("p17"));

    for (const auto& partnership : kPartnerships)
        if (Exceeds(Num(partnership.share), 100))
            RegisterMessage(partnership.shareAbove100);
    for (const auto& partnership : kPartnerships)
        partnershipShares(partnership);

    const Owners owners = ownersOf(declaration);
    const std::string own = ReadField("p1");
    if (own.empty())
        RegisterMessage(TaxNumberMissing);
    else if (own != owners.taxpayer && own != owners.spouse)
        RegisterMessage(TaxNumberOfNoFiler);

    partDTotals(declaration, owners);
}
