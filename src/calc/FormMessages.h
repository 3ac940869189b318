#pragma once

#include "calc/MessageTable.h"

// The messages of each form by name, in the order of the form's group in the message table.

enum class Pit28Message {
    DeductionsAboveRevenue, // part D1 above p42 + p49
    InterestAboveRevenue,   // p66 above p65
    HealthAboveLumpSum,     // p97 above p96
    PitOAboveLumpSum,       // p98 above p96 less p97
    OnePercentAboveLimit,   // p103
};

enum class Pit28BMessage {
    FirstShareAbove100,  // p22
    SecondShareAbove100, // p64
};

enum class Pit37Message {
    TaxationMethodMissing,          // p6
    PurposeMissing,                 // p8
    ContributionsAboveIncome,       // p87 above p58
    SpouseContributionsAboveIncome, // p88 above p85
    PitOAboveIncome,                // p91 above p89
    SpousePitOAboveIncome,          // p92 above p90
    HousingInterestAboveIncome,     // p93
    HealthAboveTax,                 // p102 above p101
    JointHealthAboveTax,            // p102 + p103
    PitOAboveTax,                   // p104
    JointPitOAboveTax,              // p104 + p105
    OnePercentAboveLimit,           // p111
};

enum class Pit36Message {
    TaxationMethodMissing,           // p6
    PurposeMissing,                  // p8
    ContributionsAboveIncome,        // p133
    SpouseContributionsAboveIncome,  // p134
    DeductionsAboveIncome,           // p135
    SpouseDeductionsAboveIncome,     // p136
    PitOAboveIncome,                 // p137 above p135
    SpousePitOAboveIncome,           // p138 above p136
    PartFAboveIncome,                // p137 + p140 + p145 above p135
    SpousePartFAboveIncome,          // p138 + p141 + p146 above p136
    HealthAboveTax,                  // p168 above p167
    JointHealthAboveTax,             // p168 + p169
    PitOAboveTax,                    // p170
    JointPitOAboveTax,               // p170 + p171
    PartIAboveTax,                   // all deductions from tax above p167
    HousingInterestAboveIncome,      // p139, taxed alone
    JointHousingInterestAboveIncome, // p139, taxed jointly
    ReductionAboveIncome,            // p140, the additional reduction
    SpouseReductionAboveIncome,      // p141
    ZoneIncomeAboveIncome,           // p145, exempt in a special economic zone
    SpouseZoneIncomeAboveIncome,     // p146
    OnePercentAboveLimit,            // p179
};

enum class Pit36LMessage {
    PurposeMissing,        // p6
    PitZMissing,           // p20 ticked without PIT/Z
    DonationsNotTicked,    // PIT/Z without p20
    DeductionsAboveIncome, // p27 + p28 above p24
    HealthAboveTax,        // p40 above p39
    FirstShareAbove100,    // p66
    SecondShareAbove100,   // p77
    ThirdShareAbove100,    // p88
};

enum class Pit38Message {
    PurposeMissing,    // p6
    LossesAboveIncome, // p27 above p25
};

enum class Pit40Message {
    PurposeMissing,        // p6
    PayerKindMissing,      // p7
    DeductionsAboveIncome, // p67 + p68 + p70 above p65
    HealthAboveTax,        // p76 above p74
    DeductionsAboveTax,    // p76 + p78 above p74
};

enum class PitXMessage {
    PaidAbroadAboveTax,       // p12 above p11, the taxpayer's copy
    SpousePaidAbroadAboveTax, // the spouse's copy
};

enum class PitBMessage {
    FirstShareAbove100,  // p20
    SecondShareAbove100, // p31
    ThirdShareAbove100,  // p42
    TaxNumberMissing,    // p1
    TaxNumberOfNoFiler,  // p1 neither the taxpayer's nor the spouse's
};

enum class PitZGMessage {
    TaxNumberMissing,   // p1
    TaxNumberOfNoFiler, // p1 neither the taxpayer's nor the spouse's
};

enum class PitDMessage {
    InterestForPit28AboveInterest, // p29 above p28
    InterestForPit28SplitUneven,   // p31 + p32 against p29
    InterestForScaleSplitUneven,   // p33 + p34 against p30
    ExpensesForPit28AboveTotal,    // p39 above p38
    ExpensesForPit28SplitUneven,   // p41 + p42 against p39
    ExpensesForScaleSplitUneven,   // p43 + p44 against p40
    ReliefForPit28AboveTotal,      // p48 above p47
    ReliefForPit28SplitUneven,     // p50 + p51 against p48
    ReliefForScaleSplitUneven,     // p52 + p53 against p49
    SavingsReliefAboveLimit,       // p45
};

enum class PitOMessage {
    DonationsListMissing,       // p11 or p13 without part D
    SpouseDonationsListMissing, // p12 or p14 without part D
    DonationsListDiffers,       // part D against p11 + p13
    SpouseDonationsListDiffers, // part D against p12 + p14
    IncomeDeductionsAbovePit28, // p26
    IncomeDeductionsAbovePit36,
    IncomeDeductionsAbovePit37,
    SpouseIncomeDeductionsAbovePit36, // p27
    SpouseIncomeDeductionsAbovePit37,
    TaxDeductionsAbovePit28, // p35
    TaxDeductionsAbovePit36,
    TaxDeductionsAbovePit37,
    JointTaxDeductionsAbovePit36, // p35 + p36
    JointTaxDeductionsAbovePit37,
    InternetAboveLimit,       // p19
    SpouseInternetAboveLimit, // p20
    DonationsAbovePit28Limit, // p11 above 6 %
    DonationsAbovePit36Limit,
    DonationsAbovePit37Limit,
    SpouseDonationsAbovePit36Limit, // p12 above 6 %
    SpouseDonationsAbovePit37Limit,
};

enum class PitMMessage {
    IncomeRightMissing,       // p28, the taxpayer's copy
    SpouseIncomeRightMissing, // the spouse's copy
};

enum class Pit2KMessage {
    InvoicedAboveExpenses, // p33 above p32
};

constexpr MessageGroup FormOf(Pit28Message) {
    return MessageGroup::Pit28;
}
constexpr MessageGroup FormOf(Pit28BMessage) {
    return MessageGroup::Pit28B;
}
constexpr MessageGroup FormOf(Pit37Message) {
    return MessageGroup::Pit37;
}
constexpr MessageGroup FormOf(Pit36Message) {
    return MessageGroup::Pit36;
}
constexpr MessageGroup FormOf(Pit36LMessage) {
    return MessageGroup::Pit36L;
}
constexpr MessageGroup FormOf(Pit38Message) {
    return MessageGroup::Pit38;
}
constexpr MessageGroup FormOf(Pit40Message) {
    return MessageGroup::Pit40;
}
constexpr MessageGroup FormOf(PitXMessage) {
    return MessageGroup::PitX;
}
constexpr MessageGroup FormOf(PitBMessage) {
    return MessageGroup::PitB;
}
constexpr MessageGroup FormOf(PitZGMessage) {
    return MessageGroup::PitZG;
}
constexpr MessageGroup FormOf(PitDMessage) {
    return MessageGroup::PitD;
}
constexpr MessageGroup FormOf(PitOMessage) {
    return MessageGroup::PitO;
}
constexpr MessageGroup FormOf(PitMMessage) {
    return MessageGroup::PitM;
}
constexpr MessageGroup FormOf(Pit2KMessage) {
    return MessageGroup::Pit2K;
}

// A message of the table: its form's group and its place in the group. Made from a form's
// message name.
struct MessageId {
    template <typename FormMessage>
    constexpr MessageId(FormMessage message)
        : form(FormOf(message))
        , index(static_cast<int>(message)) {}

    MessageGroup form;
    int index;
};
