#pragma once

#include "calc/FormMessages.h"
#include "calc/MessageList.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"

#include <string>
#include <string_view>
#include <vector>

// One calculation of a form: the set it works on, its section and the messages it registers.
// Its steps read and write the section unless another is named. A position read as a number is
// its text as it stands in the set, so a later step sees the rounded text that an earlier step
// wrote.
class Calculation {
public:
    Calculation(SetFile set, std::string section, ValidationMessages& messages);

    const std::string& section() const { return section_; }
    ValidationMessages& messages() { return messages_; }

    // The field's text, or the default when the key is missing.
    std::string ReadField(std::string_view field, std::string_view defaultText = "",
                          std::string_view section = {}) const;
    // The field read as a number: text that does not convert, empty text and a missing key
    // give 0.
    long double ReadFieldNumber(std::string_view field, std::string_view defaultText = "0",
                                std::string_view section = {}) const;
    void WriteField(std::string_view field, std::string_view text, std::string_view section = {});

    long double Num(std::string_view field) const;
    bool Ticked(std::string_view field) const;

    void WriteAmount(std::string_view field, long double value);       // two decimals
    void WriteRoundedTwice(std::string_view field, long double value); // rounded twice
    void WriteWholeZloty(std::string_view field, long double value);   // 1235,00
    void WriteWholeNumber(std::string_view field, long double value);  // 1235

    long double SumFieldsInSection(const std::vector<std::string>& fields,
                                   std::string_view section = {}) const;
    // target := the sum of the fields, two decimals.
    void SumFields(const std::vector<std::string>& fields, std::string_view target);
    // With a = first and b = second: excess := a - b and shortfall := 0,00 when a > b;
    // otherwise excess := 0,00 and shortfall := b - a.
    void SplitIncome(std::string_view first, std::string_view second, std::string_view excess,
                     std::string_view shortfall);
    // target := first - second, 0,00 when negative.
    void PositiveDifference(std::string_view first, std::string_view second,
                            std::string_view target);
    void ClearFields(const std::vector<std::string>& fields, std::string_view text);

    // Facts of the set.
    bool SectionExists(std::string_view section) const;
    std::vector<std::string> ListInstances(std::string_view firstPage) const;
    TaxMethod TaxationMethod() const;
    bool JointTaxation() const;
    int Pit28Choice107() const;
    // Writes the attachment counts of the declaration in the section.
    void WriteAttachmentCounts();

    // Registers a message; its "%s" take the values in turn, its "%%" show as "%".
    void RegisterMessage(MessageId message, std::vector<std::string> values = {});
    // Registers a limit message with the allowed amount as the value of its POPRAW link; a
    // message without that link is registered as it stands.
    void RegisterLimitMessage(MessageId message, long double allowed);

private:
    std::string_view sectionOrOwn(std::string_view section) const;

    SetFile set_;
    std::string section_;
    ValidationMessages& messages_;
};
