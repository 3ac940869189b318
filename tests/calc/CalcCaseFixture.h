#pragma once

#include "DataSetFixture.h"
#include "calc/MessageList.h"

#include <string>
#include <utility>
#include <vector>

// Tables of cases through a form's calculation: a set with the entered fields, the fields
// expected afterwards and the messages expected in their order.

using Fields = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::pair<int, std::string>>; // index in the group, POPRAW value

inline Fields with(Fields base, const Fields& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

class CalcCaseFixture : public DataSetFixture {
protected:
    // Opens a set of the kind whose section holds the entered fields, followed by further
    // sections as they stand in a file.
    void openSet(Declaration kind, const std::string& section, const Fields& entered,
                 const std::string& furtherSections = "") {
        std::string set = "[MAIN]\r\nPIT=" + std::string(DeclarationText(kind)) +
                          "\r\nVER=06\r\n[" + section + "]\r\n";
        for (const auto& [key, value] : entered)
            set += key + "=" + value + "\r\n";
        writeSet(*Windows1250::fromUtf8(set + furtherSections));
        SetDeclarationKind(kind);
    }

    // A missing field reads as "(brak)".
    void expectFields(const std::string& section, const Fields& expected) {
        for (const auto& [key, value] : expected)
            EXPECT_EQ(ReadField(key, "(brak)", section), value) << key;
    }

    void expectMessages(MessageGroup group, const Messages& messages) {
        std::vector<std::string> expected;
        for (const auto& [index, value] : messages)
            expected.push_back(filledMessage(group, index, value));
        const auto& lines = MessageList().lines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
        EXPECT_EQ(MessageList().count(), static_cast<int>(messages.size()));
    }

    static std::string filledMessage(MessageGroup group, int index, const std::string& value) {
        std::string text = MessageText(group, index);
        if (const auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, value);
        return text;
    }
};
