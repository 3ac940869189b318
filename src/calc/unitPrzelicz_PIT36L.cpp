#include "calc/unitPrzelicz_PIT36L.h"

#include "calc/CalcSteps.h"
#include "calc/MessageList.h"
#include "calc/SplitDifference.h"
#include "fields/AttachmentCounts.h"
#include "fields/FieldHelpers.h"
#include "session/InstanceList.h"
#include "text/NumberText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using enum Pit36LMessage;
constexpr std::string_view kDeclaration = "PIT36La";
constexpr std::string_view kPitZ = "PITZa";
constexpr long double kFlatRate = 0.19L;

const std::vector<std::string> kAttachmentIncomes = {"p10", "p16", "p25", "p36", "p47"};
const std::vector<std::string> kAttachmentCosts = {"p11", "p17", "p27", "p38", "p49"};

// Part D, field of PIT-36L and field of PIT/Z.
const std::pair<const char*, const char*> kPartDFromPitZ[] = {
    {"p22", "p32"}, {"p23", "p33"}, {"p24", "p34"}, {"p25", "p35"}};

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; });
}

void checkShare(const char* share, Pit36LMessage message) {
    if (Exceeds(Num(share), 100))
        RegisterMessage(message);
}

void partD(bool pitZ) {
    if (pitZ) {
        for (const auto& [field, source] : kPartDFromPitZ)
            WriteAmount(field, ReadFieldNumber(source, "0", kPitZ));
        return;
    }
    WriteAmount("p22", Num("p98"));
    WriteAmount("p23", Num("p99"));
    WriteAmount("p24", Num("p100"));
    WriteAmount("p25", Num("p101"));
}

void checkDonationStatement(bool pitZ) {
    if (Ticked("p20a") && !pitZ)
        RegisterMessage(PitZMissing);
    if (!Ticked("p20a") && pitZ)
        RegisterMessage(DonationsNotTicked);
}

} // namespace

void ShareRow(std::string_view share, std::string_view income, std::string_view incomePart,
              std::string_view costs, std::string_view costPart, std::string_view profit,
              std::string_view profitPart) {
    const long double s = Num(share) / 100;
    WriteRoundedTwice(incomePart, Num(income) * s);
    WriteRoundedTwice(costPart, Num(costs) * s);
    WriteRoundedTwice(profit, Num(income) - Num(costs));
    WriteRoundedTwice(profitPart, Num(incomePart) - Num(costPart));
}

PartnershipSums SumPartnershipAttachments() {
    PartnershipSums sums;
    const std::string taxNumber = ReadField("p1", "", kDeclaration);
    if (isBlank(taxNumber))
        return sums;
    for (const auto& section : ListInstances("PITBa")) {
        if (ReadField("p1", "", section) != taxNumber)
            continue;
        sums.income += SumFieldsInSection(kAttachmentIncomes, section);
        sums.costs += SumFieldsInSection(kAttachmentCosts, section);
    }
    return sums;
}

void RecalculatePIT36L() {
    const bool pitZ = SectionExists(kPitZ);
    const PartnershipSums attachments = SumPartnershipAttachments();

    WriteAmount("p58", Num("p56") - Num("p57"));
    WriteAmount("p64", Num("p62") - Num("p63"));
    checkShare("p66", FirstShareAbove100);
    checkShare("p77", SecondShareAbove100);
    ShareRow("p66", "p70", "p71", "p72", "p73", "p74", "p75");
    ShareRow("p77", "p81", "p82", "p83", "p84", "p85", "p86");
    checkShare("p88", ThirdShareAbove100);
    ShareRow("p88", "p92", "p93", "p94", "p95", "p96", "p97");

    WriteAmount("p98", Num("p56") + Num("p62") + Num("p71") + Num("p82") + Num("p93") +
                           attachments.income);
    WriteAmount("p99",
                Num("p57") + Num("p63") + Num("p73") + Num("p84") + Num("p95") + attachments.costs);
    SplitIncome("p98", "p99", "p100", "p101");
    partD(pitZ);

    if (!Ticked("p6a") && !Ticked("p6b"))
        RegisterMessage(PurposeMissing);
    checkDonationStatement(pitZ);

    if (Exceeds(Num("p27") + Num("p28"), Num("p24")))
        RegisterMessage(DeductionsAboveIncome);
    // p29: dochód po odliczeniu strat i składek; p33: strata po doliczeniu; p34: dochód do
    // opodatkowania; p35: podstawa obliczenia podatku; p36: podatek od podstawy.
    WriteAmount("p29", Num("p24") - (Num("p27") + Num("p28")));
    PositiveDifference("p25", "p32", "p33");
    WriteAmount("p34", Num("p29") + Num("p31"));
    WriteField("p35", FormatWholeZlotyOnce(Num("p34")));
    WriteRoundedTwice("p36", Num("p35") * kFlatRate);

    // p39: podatek; p41: podatek po odliczeniu składki; p43: podatek należny.
    const long double tax = (Num("p36") + Num("p37")) - Num("p38");
    WriteAmount("p39", IsNegative(tax) ? 0 : tax);
    if (Exceeds(Num("p40"), Num("p39")))
        RegisterLimitMessage(HealthAboveTax, Num("p39"));
    WriteAmount("p41", Num("p39") - Num("p40"));
    WriteWholeZloty("p43", TextToNumber(FormatRounded("%.2f", Num("p41") + Num("p42")), 0));

    // p44: suma należnych zaliczek; p45, p46: różnica między podatkiem a zaliczkami, nadwyżka
    // zaliczek; p50, p51: kwota do zapłaty, nadpłata.
    WriteAmount("p44", Num("p26"));
    SplitDifference("p45", "p46", Num("p43") - Num("p44"), WriteRoundedTwice);
    SplitDifference("p50", "p51", (Num("p43") + Num("p48")) - (Num("p47") + Num("p49")),
                    WriteRoundedTwice);

    WriteAttachmentCounts();
}
