#include "calc/WarnedFields.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> warnedOn(const ValidationMessages& list,
                                  const std::vector<std::string>& pageFields) {
    return WarnedFields(list, [&](std::string_view name) {
        return std::ranges::find(pageFields, name) != pageFields.end();
    });
}

TEST(WarnedFieldsTest, EachShownFieldThatThePageHolds) {
    ValidationMessages list;
    list.Add(Pit37Message::TaxationMethodMissing, {});
    list.Add(Pit37Message::PurposeMissing, {});
    list.Add(Pit37Message::ContributionsAboveIncome, {"5"});
    list.Add(Pit37Message::HealthAboveTax, {"7"});
    list.Add(PitBMessage::TaxNumberMissing, {});
    list.Add(Pit37Message::JointHealthAboveTax, {});

    EXPECT_EQ(warnedOn(list, {"P6a", "P6b", "P8a", "P87", "P6", "P8"}),
              (std::vector<std::string>{"P6a", "P8a", "P87"}))
        << "a choice is marked at its first box";
    EXPECT_EQ(warnedOn(list, {"P102", "P1"}), (std::vector<std::string>{"P102", "P102"}))
        << "one marker per message; a message without links marks nothing";
    EXPECT_TRUE(warnedOn(ValidationMessages(), {"P6a"}).empty());
}

TEST(WarnedFieldsTest, P28FallsBackToP28aOnAPageWithoutIt) {
    ValidationMessages list;
    list.Add(PitOMessage::TaxDeductionsAbovePit37, {});
    EXPECT_EQ(warnedOn(list, {"P28", "P28a"}), std::vector<std::string>{"P28"});
    EXPECT_EQ(warnedOn(list, {"P28a"}), std::vector<std::string>{"P28a"});
    EXPECT_TRUE(warnedOn(list, {"P29"}).empty());
}

} // namespace
