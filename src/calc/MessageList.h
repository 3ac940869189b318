#pragma once

#include "calc/MessageTable.h"

#include <string>
#include <string_view>
#include <vector>

// The validation messages of the last calculation: line 0 a header, then the messages in the
// order they were registered.
class ValidationMessages {
public:
    static constexpr std::string_view kResetHeader =
        "<color=clNavy><b>Brak komunikatów dotyczących bieżącego formularza</b><br>"
        "<color=clNavy>Uwaga: Program sprawdza obliczenia (np. zgodność z limitami). Program nie "
        "sprawdza wszystkich danych (np. poprawność daty).";
    static constexpr std::string_view kErrorHeaderStart =
        "<color=clRed><b>W formularzu występują błędy - liczba komunikatów (błędów):</b>";

    ValidationMessages();

    void Reset();
    // Registers a message; its first "%s" takes the value.
    void Add(std::string_view message, std::string_view value);

    const std::vector<std::string>& lines() const { return lines_; }
    int count() const { return count_; }
    // The lines joined with CR LF, as the messages panel shows them.
    std::string text() const;

private:
    std::vector<std::string> lines_;
    int count_ = 0;
};

// The process-wide list that every calculation fills.
ValidationMessages& MessageList();

// Registers message `index` of the group with an empty value.
void RegisterMessage(MessageGroup group, int index);
// Registers a limit message with the allowed amount as the value of its POPRAW link.
void RegisterLimitMessage(MessageGroup group, int index, long double allowed);
