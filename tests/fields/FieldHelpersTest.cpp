/*
 * Checks the helpers that read, write and copy numbered fields of a data set kept as sections of
 * key=value lines, and those that turn text into numbers and back. The fixture cases fill the set
 * with writeSet or WriteField, call a helper and look at the outcome through ReadField and
 * SectionExists. SplitAt needs no data set, so it is tested without the fixture.
 */
#include "fields/FieldHelpers.h"
#include "DataSetFixture.h"

namespace {

using FieldHelpersTest = DataSetFixture;

// A missing key, an empty value and a text that is not a number all read as 0. A decimal point
// does not count as a comma, so 12.5 gives 0 too.
TEST_F(FieldHelpersTest, ReadsNumbersWithTheDecimalCommaAndZeroOtherwise) {
    writeSet("[PIT37a]\r\nP34=\r\nP35=12,5\r\nP36=12.5\r\nP37=  7,25  \r\nP38=abc\r\n");
    struct Case {
        const char* field;
        long double number;
    } cases[] = {{"p33", 0}, {"p34", 0}, {"p35", 12.5L}, {"p36", 0}, {"p37", 7.25L}, {"p38", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadFieldNumber(c.field, "0", "PIT37a"), c.number) << c.field;
    // The text itself comes back unjudged, even where ReadFieldNumber finds no number in it.
    EXPECT_EQ(ReadField("p36", "x", "PIT37a"), "12.5");
    EXPECT_EQ(ReadField("p99", "brak", "PIT37a"), "brak");
    // Neither the key nor the section name is matched by case.
    EXPECT_EQ(ReadField("P35", "", "pit37A"), "12,5");
}

TEST_F(FieldHelpersTest, TextToNumberFallsBackToTheDefault) {
    EXPECT_EQ(TextToNumber("  1234,5 ", -1), 1234.5L);
    EXPECT_EQ(TextToNumber("   ", -1), -1);
    EXPECT_EQ(TextToNumber("1.5", -1), -1);
    EXPECT_EQ(TextToNumber("-", 3), 3);
}

// With up to two decimals the value is first rounded one place further: 1.2345 becomes 1.235 and
// then 1,24, where a single rounding would give 1,23. With three decimals there is no such carry,
// and 1.23449 stays 1,234.
TEST_F(FieldHelpersTest, FormatRoundedRoundsTwice) {
    struct Case {
        const char* format;
        long double value;
        const char* text;
    } cases[] = {
        {"%.2f", 0.285L, "0,29"},    {"%.2f", 1.2345L, "1,24"},  {"%.2f", 2.5L, "2,50"},
        {"%.2f", 0.1249L, "0,13"},   {"%.0f", 2.45L, "3"},       {"%.1f", 0.249L, "0,3"},
        {"%.3f", 1.23449L, "1,234"}, {"%.2f", -2.125L, "-2,13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRounded(c.format, c.value), c.text) << c.format << " " << c.text;
}

TEST_F(FieldHelpersTest, WritesGoToTheNamedSection) {
    WriteField("p9", "KOWALSKA", "PIT37a");
    WriteField("P4", "1", "PITOa");
    EXPECT_EQ(ReadField("p4", "", "PITOa"), "1");
    EXPECT_EQ(ReadField("p9", "", "PIT37a"), "KOWALSKA");
    EXPECT_TRUE(SectionExists("pitoa"));
    EXPECT_FALSE(SectionExists("PITDa"));
}

TEST_F(FieldHelpersTest, CopyNumberedFieldsShiftsPit28FromTheFourthPosition) {
    writeSet("[PIT37a]\r\nP1=1\r\nP2=2\r\nP3=3\r\nP4=4\r\nP5=5\r\nP6=6\r\nP7=7\r\n");
    // With false as the first argument, nothing is copied unless the target section exists; with
    // true, below, the section is made.
    CopyNumberedFields(false, "PIT37a", 1, 6, 1, "PIT28a", 6);
    EXPECT_FALSE(SectionExists("PIT28a")) << "copied into a form not yet in the set";

    CopyNumberedFields(true, "PIT37a", 1, 6, 1, "PIT28a", 6);
    // P4 is left out in PIT28a, so source fields from the fourth on land one number higher: P4
    // goes to P5 and P6 to P7.
    const std::pair<const char*, const char*> expected[] = {
        {"P1", "1"}, {"P2", "2"}, {"P3", "3"}, {"P4", "missing"},
        {"P5", "4"}, {"P6", "5"}, {"P7", "6"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ReadField(key, "missing", "PIT28a"), value) << key;

    CopyNumberedFields(false, "PIT28a", 1, 5, 11, "PITOa", 9);
    EXPECT_FALSE(SectionExists("PITOa"));
    // Any key will do: it makes the section exist, which the next copy requires.
    WriteField("P1", "x", "PITOa");
    CopyNumberedFields(false, "PIT28a", 1, 5, 11, "PITOa", 4);
    EXPECT_EQ(ReadField("P14", "", "PITOa"), "4"); // P5 of PIT28a
    EXPECT_EQ(ReadField("P15", "missing", "PITOa"), "missing");
}

// Mode '1' gives the part before the first separator and '2' all that follows it, later separators
// included. Without a separator, or with mode '3', the whole text comes back.
TEST(SplitAtTest, CutsAtTheFirstSeparator) {
    struct Case {
        const char* text;
        char separator;
        char mode;
        const char* result;
    } cases[] = {
        {"PIT28b#P64", '#', '1', "PIT28b"},
        {"PIT28b#P64", '#', '2', "P64"},
        {"PIT37a", '_', '1', "PIT37a"},
        {"PIT37a", '_', '2', "PIT37a"},
        {"popraw#100#PIT28Ba#P22", '#', '2', "100#PIT28Ba#P22"},
        {"PITOa_1", '_', '3', "PITOa_1"},
        {"#x", '#', '1', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitAt(c.text, c.separator, c.mode), c.result) << c.text << c.mode;
}

} // namespace
