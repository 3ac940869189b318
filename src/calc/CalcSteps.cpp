#include "calc/CalcSteps.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

long double Num(std::string_view field) {
    return ReadFieldNumber(field);
}

bool Ticked(std::string_view field) {
    return ReadField(field) == "[X]";
}

bool Exceeds(long double value, long double limit) {
    return CompareComputed(value, limit) > 0;
}

bool IsNegative(long double value) {
    return CompareComputed(value, 0) < 0;
}

long double NotBelowZero(long double value) {
    return IsNegative(value) ? 0 : value;
}

long double AtMost(long double value, long double limit) {
    return Exceeds(value, limit) ? limit : value;
}

void WriteAmount(std::string_view field, long double value) {
    WriteField(field, FormatAmount(value));
}

void WriteRoundedTwice(std::string_view field, long double value) {
    WriteField(field, FormatRounded("%.2f", value));
}

void WriteWholeZloty(std::string_view field, long double value) {
    WriteField(field, FormatWholeZloty(value));
}

void WriteWholeNumber(std::string_view field, long double value) {
    WriteField(field, FormatWholeNumber(value));
}
