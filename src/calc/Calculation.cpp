#include "calc/Calculation.h"

#include "calc/MessageTable.h"
#include "fields/AttachmentCounts.h"
#include "fields/InstanceList.h"
#include "text/NumberText.h"

Calculation::Calculation(SetFile set, std::string section, ValidationMessages& messages)
    : set_(std::move(set))
    , section_(std::move(section))
    , messages_(messages) {}

std::string_view Calculation::sectionOrOwn(std::string_view section) const {
    return section.empty() ? std::string_view(section_) : section;
}

std::string Calculation::ReadField(std::string_view field, std::string_view defaultText,
                                   std::string_view section) const {
    return ::ReadField(field, defaultText, sectionOrOwn(section), set_);
}

long double Calculation::ReadFieldNumber(std::string_view field, std::string_view defaultText,
                                         std::string_view section) const {
    return ::ReadFieldNumber(field, defaultText, sectionOrOwn(section), set_);
}

void Calculation::WriteField(std::string_view field, std::string_view text,
                             std::string_view section) {
    ::WriteField(field, text, sectionOrOwn(section), set_);
}

long double Calculation::Num(std::string_view field) const {
    return ReadFieldNumber(field);
}

bool Calculation::Ticked(std::string_view field) const {
    return ReadField(field) == "[X]";
}

void Calculation::WriteAmount(std::string_view field, long double value) {
    WriteField(field, FormatAmount(value));
}

void Calculation::WriteRoundedTwice(std::string_view field, long double value) {
    WriteField(field, FormatRounded("%.2f", value));
}

void Calculation::WriteWholeZloty(std::string_view field, long double value) {
    WriteField(field, FormatWholeZloty(value));
}

void Calculation::WriteWholeNumber(std::string_view field, long double value) {
    WriteField(field, FormatWholeNumber(value));
}

long double Calculation::SumFieldsInSection(const std::vector<std::string>& fields,
                                            std::string_view section) const {
    long double sum = 0;
    for (const auto& field : fields)
        sum += ReadFieldNumber(field, "0", section);
    return sum;
}

void Calculation::SumFields(const std::vector<std::string>& fields, std::string_view target) {
    WriteField(target, FormatAmount(SumFieldsInSection(fields)));
}

void Calculation::SplitIncome(std::string_view first, std::string_view second,
                              std::string_view excess, std::string_view shortfall) {
    const long double a = Num(first);
    const long double b = Num(second);
    if (CompareComputed(b, a) >= 0) {
        WriteField(excess, "0,00");
        WriteField(shortfall, FormatAmount(b - a));
    } else {
        WriteField(excess, FormatAmount(a - b));
        WriteField(shortfall, "0,00");
    }
}

void Calculation::PositiveDifference(std::string_view first, std::string_view second,
                                     std::string_view target) {
    const long double difference = Num(first) - Num(second);
    WriteField(target, CompareComputed(difference, 0) < 0 ? "0,00" : FormatAmount(difference));
}

void Calculation::ClearFields(const std::vector<std::string>& fields, std::string_view text) {
    for (const auto& field : fields)
        WriteField(field, text);
}

bool Calculation::SectionExists(std::string_view section) const {
    return ::SectionExists(section, set_);
}

std::vector<std::string> Calculation::ListInstances(std::string_view firstPage) const {
    return ::ListInstances(firstPage, set_);
}

TaxMethod Calculation::TaxationMethod() const {
    return ::TaxationMethod(set_);
}

bool Calculation::JointTaxation() const {
    return ::JointTaxation(set_);
}

int Calculation::Pit28Choice107() const {
    return ::Pit28Choice107(set_);
}

void Calculation::WriteAttachmentCounts() {
    ::WriteAttachmentCounts(set_, section_);
}

void Calculation::RegisterMessage(MessageId message, std::vector<std::string> values) {
    messages_.Add(message, std::move(values));
}

void Calculation::RegisterLimitMessage(MessageId message, long double allowed) {
    if (MessageRows(message.form)[message.index].value == "%s")
        RegisterMessage(message, {FormatGeneral(allowed)});
    else
        RegisterMessage(message);
}
