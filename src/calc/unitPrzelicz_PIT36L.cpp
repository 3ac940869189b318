/*
 * Computes the flat-rate return from the partnership rows down to the amount due or overpaid,
 * keeping most intermediate results in fields of the Calculation that later steps read back.
 * Business figures, three share rows and the matching PIT/B attachments are added into p98 and
 * p99, and part D is filled from the result unless a PIT/Z section supplies it. Deductions, tax
 * and advances follow from part D, so a step moved ahead of the one that writes its input would
 * work on an old value. Limit checks register messages and the calculation carries on.
 */
#include "calc/unitPrzelicz_PIT36L.h"

#include "calc/CalcSteps.h"
#include "calc/Calculation.h"
#include "calc/SplitDifference.h"
#include "fields/FieldHelpers.h"
#include "fields/InstanceList.h"
#include "text/NumberText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using enum Pit36LMessage;
constexpr std::string_view kDeclaration = "PIT36La";
constexpr std::string_view kPitZ = "PITZa";
constexpr long double kFlatRate = 0.19L;

// These two lists name the same fields as kIncomes and kCosts of the PIT/B calculation and have to
// stay in step with them, or the two forms would total different amounts.
const std::vector<std::string> kAttachmentIncomes = {"p10", "p16", "p25", "p36", "p47"};
const std::vector<std::string> kAttachmentCosts = {"p11", "p17", "p27", "p38", "p49"};

// Part D, field of PIT-36L and field of PIT/Z.
const std::pair<const char*, const char*> kPartDFromPitZ[] = {
    {"p22", "p32"}, {"p23", "p33"}, {"p24", "p34"}, {"p25", "p35"}};

bool isBlank(std::string_view text) {
    // Taking each character as unsigned char keeps bytes above 127 from comparing as negative and
    // passing for blanks; empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
}

void checkShare(Calculation& c, const char* share, Pit36LMessage message) {
    if (Exceeds(c.Num(share), 100))
        c.RegisterMessage(message);
}

void partD(Calculation& c, bool pitZ) {
    // With a PIT/Z its four fields fill part D, and the totals p98 to p101, though still
    // calculated, are not carried over.
    if (pitZ) {
        for (const auto& [field, source] : kPartDFromPitZ)
            c.WriteAmount(field, c.ReadFieldNumber(source, "0", kPitZ));
        return;
    }
    c.WriteAmount("p22", c.Num("p98"));
    c.WriteAmount("p23", c.Num("p99"));
    c.WriteAmount("p24", c.Num("p100"));
    c.WriteAmount("p25", c.Num("p101"));
}

void checkDonationStatement(Calculation& c, bool pitZ) {
    if (c.Ticked("p20a") && !pitZ)
        c.RegisterMessage(PitZMissing);
    if (!c.Ticked("p20a") && pitZ)
        c.RegisterMessage(DonationsNotTicked);
}

} // namespace

void ShareRow(Calculation& c, std::string_view share, std::string_view income,
              std::string_view incomePart, std::string_view costs, std::string_view costPart,
              std::string_view profit, std::string_view profitPart) {
    // A share of 25 with income 1000 and costs 600 gives the parts 250 and 150, the profit 400 and
    // the profit part 100; the last line reads both parts back, so it must follow their writing.
    const long double s = c.Num(share) / 100;
    c.WriteRoundedTwice(incomePart, c.Num(income) * s);
    c.WriteRoundedTwice(costPart, c.Num(costs) * s);
    c.WriteRoundedTwice(profit, c.Num(income) - c.Num(costs));
    c.WriteRoundedTwice(profitPart, c.Num(incomePart) - c.Num(costPart));
}

PartnershipSums SumPartnershipAttachments(Calculation& c) {
    PartnershipSums sums;
    const std::string taxNumber = c.ReadField("p1", "", kDeclaration);
    // Without this return a blank number could equal the blank p1 of an attachment and bring in
    // its amounts.
    if (isBlank(taxNumber))
        return sums;
    for (const auto& section : c.ListInstances("PITBa")) {
        if (c.ReadField("p1", "", section) != taxNumber)
            continue;
        sums.income += c.SumFieldsInSection(kAttachmentIncomes, section);
        sums.costs += c.SumFieldsInSection(kAttachmentCosts, section);
    }
    return sums;
}

void RecalculatePIT36L(Calculation& c) {
    const bool pitZ = c.SectionExists(kPitZ);
    const PartnershipSums attachments = SumPartnershipAttachments(c);

    c.WriteAmount("p58", c.Num("p56") - c.Num("p57"));
    c.WriteAmount("p64", c.Num("p62") - c.Num("p63"));
    checkShare(c, "p66", FirstShareAbove100);
    checkShare(c, "p77", SecondShareAbove100);
    ShareRow(c, "p66", "p70", "p71", "p72", "p73", "p74", "p75");
    ShareRow(c, "p77", "p81", "p82", "p83", "p84", "p85", "p86");
    checkShare(c, "p88", ThirdShareAbove100);
    ShareRow(c, "p88", "p92", "p93", "p94", "p95", "p96", "p97");

    c.WriteAmount("p98", c.Num("p56") + c.Num("p62") + c.Num("p71") + c.Num("p82") + c.Num("p93") +
                             attachments.income);
    c.WriteAmount("p99", c.Num("p57") + c.Num("p63") + c.Num("p73") + c.Num("p84") + c.Num("p95") +
                             attachments.costs);
    // Needs p98 and p99 finished, and must itself precede partD, which copies p100 and p101.
    c.SplitIncome("p98", "p99", "p100", "p101");
    partD(c, pitZ);

    if (!c.Ticked("p6a") && !c.Ticked("p6b"))
        c.RegisterMessage(PurposeMissing);
    checkDonationStatement(c, pitZ);

    if (Exceeds(c.Num("p27") + c.Num("p28"), c.Num("p24")))
        c.RegisterMessage(DeductionsAboveIncome);
    // p29: dochód po odliczeniu strat i składek; p33: strata po doliczeniu; p34: dochód do
    // opodatkowania; p35: podstawa obliczenia podatku; p36: podatek od podstawy.
    c.WriteAmount("p29", c.Num("p24") - (c.Num("p27") + c.Num("p28")));
    c.PositiveDifference("p25", "p32", "p33");
    c.WriteAmount("p34", c.Num("p29") + c.Num("p31"));
    c.WriteField("p35", FormatWholeZlotyOnce(c.Num("p34")));
    c.WriteRoundedTwice("p36", c.Num("p35") * kFlatRate);

    // p39: podatek; p41: podatek po odliczeniu składki; p43: podatek należny.
    const long double tax = (c.Num("p36") + c.Num("p37")) - c.Num("p38");
    // Deductions in p38 larger than p36 and p37 together bring p39 to zero, not below.
    c.WriteAmount("p39", IsNegative(tax) ? 0 : tax);
    if (Exceeds(c.Num("p40"), c.Num("p39")))
        c.RegisterLimitMessage(HealthAboveTax, c.Num("p39"));
    c.WriteAmount("p41", c.Num("p39") - c.Num("p40"));
    // The sum goes to two decimals first and only then to full złoty, so 100.499 enters the second
    // rounding as 100.50.
    c.WriteWholeZloty("p43", TextToNumber(FormatRounded("%.2f", c.Num("p41") + c.Num("p42")), 0));

    // p44: suma należnych zaliczek; p45, p46: różnica między podatkiem a zaliczkami, nadwyżka
    // zaliczek; p50, p51: kwota do zapłaty, nadpłata.
    c.WriteAmount("p44", c.Num("p26"));
    SplitDifference(c, "p45", "p46", c.Num("p43") - c.Num("p44"), &Calculation::WriteRoundedTwice);
    SplitDifference(c, "p50", "p51", (c.Num("p43") + c.Num("p48")) - (c.Num("p47") + c.Num("p49")),
                    &Calculation::WriteRoundedTwice);

    c.WriteAttachmentCounts();
}
