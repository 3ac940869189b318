#include "SetCalculationCase.h"

#include "calc/MessageList.h"

#include <algorithm>

Fields With(Fields fields, const Fields& more) {
    for (const auto& [key, value] : more) {
        auto field = std::ranges::find(fields, key, &Fields::value_type::first);
        if (field == fields.end())
            fields.emplace_back(key, value);
        else
            field->second = value;
    }
    return fields;
}

Sections With(Sections sections, const std::string& section, const Fields& more) {
    auto it = std::ranges::find(sections, section, &SectionFields::section);
    if (it == sections.end())
        it = sections.insert(sections.end(), {section, {}});
    it->fields = With(it->fields, more);
    return sections;
}

void PrintTo(const SetCalculationCase& c, std::ostream* out) {
    *out << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<SetCalculationCase>& info) {
    return "case" + std::to_string(info.index);
}

void SetCalculationCaseTest::run(CalculationProcedure calculate,
                                 std::optional<MessageGroup> group) {
    const SetCalculationCase& c = GetParam();
    std::string set = "[MAIN]\r\nPIT=" + std::string(DeclarationText(c.kind)) + "\r\nVER=06\r\n";
    for (const auto& [section, fields] : c.entered) {
        set += "[" + section + "]\r\n";
        for (const auto& [key, value] : fields)
            set += key + "=" + value + "\r\n";
    }
    writeSet(*Windows1250::fromUtf8(set));
    SetDeclarationKind(c.kind);

    const ValidationMessages messages = RunCalculation(calculate, DataSetPath(), c.calculated);

    for (const auto& [section, fields] : c.expected)
        for (const auto& [key, value] : fields)
            EXPECT_EQ(ReadField(key, "(brak)", section), value) << section << " " << key;
    std::vector<std::string> expectedLines;
    for (const auto& message : c.messages) {
        if (!group) {
            ADD_FAILURE() << "a message is expected from a form without messages";
            return;
        }
        expectedLines.push_back(
            FormatMessageText(MessageText(*group, message.index), message.values));
    }
    const auto& lines = messages.lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expectedLines);
    EXPECT_EQ(messages.count(), static_cast<int>(c.messages.size()));
}
