#pragma once

#include "calc/FormMessages.h"

#include <string>
#include <string_view>
#include <vector>

// One registered message: which message of which form, the field its links show and the values
// that fill its "%s" in turn (the POPRAW value of a limit message, the amounts of a text).
struct MessageEntry {
    MessageId message;
    std::string field; // P87; empty for a message without links
    std::vector<std::string> values;
};

// A warning about the data beside the 99 messages of the table: a figure that a person likely
// did not mean (a NIP with a wrong check digit, an amount that no longer matches its
// attachment). It never stops saving or printing; its POKAŻ link shows the position.
struct DataWarning {
    std::string target;  // the field reference of its link: PIT36c#P137, PITOa_1#P1
    std::string heading; // "PIT-36, Poz.137. ..."
    std::string detail;

    std::string field() const; // P137
    bool operator==(const DataWarning&) const = default;
};

// The validation messages of a calculation. Shown as lines: line 0 a header, then one
// line per message in the order they were registered, then one line per warning.
class ValidationMessages {
public:
    static constexpr std::string_view kResetHeader =
        "<color=clNavy><b>Brak komunikatów dotyczących bieżącego formularza</b><br>"
        "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie "
        "sprawdza wszystkich danych (np. poprawność daty).";

    void Reset();
    void Add(MessageId message, std::vector<std::string> values);
    void AddWarning(DataWarning warning);

    const std::vector<MessageEntry>& entries() const { return entries_; }
    const std::vector<DataWarning>& warnings() const { return warnings_; }
    // Messages and warnings.
    int count() const;
    // The header and the marked-up text of every message.
    std::vector<std::string> lines() const;
    // The lines joined with CR LF, as the messages panel shows them.
    std::string text() const;

private:
    std::vector<MessageEntry> entries_;
    std::vector<DataWarning> warnings_;
};
