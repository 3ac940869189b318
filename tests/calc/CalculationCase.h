/*
 * Writes a complete data set for one table row, runs a form's calculation on that file and
 * compares the fields and messages it leaves. A form's test derives from CalculationCaseTest,
 * feeds it rows through a parameterized suite and calls runAndCheck with the form's kind, section,
 * procedure and message group.
 */
#pragma once

#include "DataSetFixture.h"
#include "calc/Calculations.h"
#include "calc/MessageList.h"
#include "calc/MessageTable.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A table of cases through one form's calculation: the fields entered in its section, the
// fields expected after the run ("(brak)" for a field the set does not hold) and the messages
// registered, in order.

using Fields = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::pair<int, std::string>>; // index in the group, POPRAW value

struct CalculationCase {
    const char* name;
    Fields entered;
    Fields expected;
    Messages messages;
};

// Found by GoogleTest through the argument's namespace; without it a failing row would be printed
// as raw bytes.
inline void PrintTo(const CalculationCase& c, std::ostream* out) {
    *out << c.name;
}

// Appends without replacing: a key present in both lists stays twice, the base's entry first. The
// base is taken by value, so shared constants can be extended freely.
inline Fields with(Fields base, const Fields& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

struct FormUnderTest {
    const char* kind; // MAIN/PIT of the set
    const char* section;
    CalculationProcedure calculate;
    MessageGroup group;
};

class CalculationCaseTest : public DataSetFixture,
                            public ::testing::WithParamInterface<CalculationCase> {
protected:
    void runAndCheck(const FormUnderTest& form) {
        const CalculationCase& c = GetParam();
        std::string set =
            std::string("[MAIN]\r\nPIT=") + form.kind + "\r\nVER=06\r\n[" + form.section + "]\r\n";
        for (const auto& [key, value] : c.entered)
            set += key + "=" + value + "\r\n";
        // Case texts are UTF-8 while the set is written in Windows-1250. The result is
        // dereferenced unchecked, so a row may hold only characters which that code page has.
        writeSet(*Windows1250::fromUtf8(set));
        SetDeclarationKind(DeclarationFromText(form.kind));

        const ValidationMessages messages =
            RunCalculation(form.calculate, DataSetPath(), form.section);

        // Fields a row does not list are not checked, so a row can concentrate on the positions it
        // is about.
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(ReadField(key, "(brak)", form.section), value) << key;
        std::vector<std::string> expectedLines;
        for (const auto& [index, value] : c.messages) {
            std::string text = MessageText(form.group, index);
            // A message without a placeholder keeps its text, and the row's value is then ignored.
            if (const auto at = text.find("%s"); at != std::string::npos)
                text.replace(at, 2, value);
            expectedLines.push_back(text);
        }
        const auto& lines = messages.lines();
        // The first line is the header and is skipped here; the count is compared on its own
        // below.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expectedLines);
        EXPECT_EQ(messages.count(), static_cast<int>(c.messages.size()));
    }
};

inline std::string CaseName(const ::testing::TestParamInfo<CalculationCase>& info) {
    return "case" + std::to_string(info.index);
}
