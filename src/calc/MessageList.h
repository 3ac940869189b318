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

// The validation messages of the last calculation. Shown as lines: line 0 a header, then one
// line per message in the order they were registered.
class ValidationMessages {
public:
    static constexpr std::string_view kResetHeader =
        "<color=clNavy><b>Brak komunikatów dotyczących bieżącego formularza</b><br>"
        "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie "
        "sprawdza wszystkich danych (np. poprawność daty).";

    void Reset();
    void Add(MessageId message, std::vector<std::string> values);

    const std::vector<MessageEntry>& entries() const { return entries_; }
    int count() const;
    // The header and the marked-up text of every message.
    std::vector<std::string> lines() const;
    // The lines joined with CR LF, as the messages panel shows them.
    std::string text() const;

private:
    std::vector<MessageEntry> entries_;
};

// The process-wide list that every calculation fills.
ValidationMessages& MessageList();

// Registers a message; its "%s" take the values in turn, its "%%" show as "%".
void RegisterMessage(MessageId message, std::vector<std::string> values = {});
// Registers a limit message with the allowed amount as the value of its POPRAW link; a message
// without that link is registered as it stands.
void RegisterLimitMessage(MessageId message, long double allowed);
