#pragma once

#include "DataSetFixture.h"
#include "calc/Calculations.h"
#include "calc/MessageTable.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// One case of a calculation over a whole set: the sections as entered, the instance that is
// calculated, the positions expected afterwards in any section, and the messages registered.

using Fields = std::vector<std::pair<std::string, std::string>>;

struct SectionFields {
    std::string section;
    Fields fields;
};
using Sections = std::vector<SectionFields>;

struct ExpectedMessage {
    int index;                       // in the form's group
    std::vector<std::string> values; // what the format step fills in, in turn
};

struct SetCalculationCase {
    const char* name;
    Declaration kind;
    Sections entered;
    std::string calculated;
    Sections expected; // a missing key reads as "(brak)"
    std::vector<ExpectedMessage> messages;
};

// The fields with more added, a key already there taking the new value.
Fields With(Fields fields, const Fields& more);
// The sections with more fields in one of them, which is added when missing.
Sections With(Sections sections, const std::string& section, const Fields& more);

void PrintTo(const SetCalculationCase& c, std::ostream* out);
std::string CaseName(const ::testing::TestParamInfo<SetCalculationCase>& info);

class SetCalculationCaseTest : public DataSetFixture,
                               public ::testing::WithParamInterface<SetCalculationCase> {
protected:
    // Writes the set, runs the calculation and checks the positions and the message list.
    void run(CalculationProcedure calculate, std::optional<MessageGroup> group = std::nullopt);
};
