#include "calc/DataWarnings.h"

#include "calc/Calculation.h"
#include "catalogue/FormCatalogue.h"
#include "catalogue/PageCatalogue.h"
#include "fields/FieldHelpers.h"
#include "text/TextForms.h"

#include <array>
#include <cctype>
#include <chrono>
#include <optional>

namespace {

enum class Check { Nip, PostalCode, BirthDate, FillingDate, Rate, DifferenceOrExcess };

struct CheckedField {
    std::string_view page; // the page that shows the field: PITOb
    std::string_view field;
    Check check;
    std::string_view label; // as the sheet names the position
};

using enum Check;

constexpr CheckedField kFields[] = {
    {"PIT28a", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT28a", "p8", BirthDate, "Data urodzenia"},
    {"PIT28a", "p17", PostalCode, "Kod pocztowy"},
    {"PIT28Aa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT28Aa", "p5", BirthDate, "Data urodzenia"},
    {"PIT28Ba", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT28Ba", "p5", BirthDate, "Data urodzenia"},
    {"PIT28Ba", "p8", Nip, "Numer Identyfikacji Podatkowej spółki"},
    {"PIT28Ba", "p20", PostalCode, "Kod pocztowy"},
    {"PIT28Bb", "p50", Nip, "Numer Identyfikacji Podatkowej spółki"},
    {"PIT28Bb", "p62", PostalCode, "Kod pocztowy"},
    {"PIT36a", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT36a", "p2", Nip, "Numer Identyfikacji Podatkowej małżonka"},
    {"PIT36a", "p11", BirthDate, "Data urodzenia"},
    {"PIT36a", "p19", PostalCode, "Kod pocztowy"},
    {"PIT36a", "p23", BirthDate, "Data urodzenia"},
    {"PIT36a", "p31", PostalCode, "Kod pocztowy"},
    {"PIT36La", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT36La", "p9", BirthDate, "Data urodzenia"},
    {"PIT36La", "p17", PostalCode, "Kod pocztowy"},
    {"PIT36Lc", "p68", Nip, "NIP spółki"},
    {"PIT36Lc", "p79", Nip, "NIP spółki"},
    {"PIT36Ld", "p90", Nip, "NIP spółki"},
    {"PIT37a", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT37a", "p2", Nip, "Numer Identyfikacji Podatkowej małżonka"},
    {"PIT37a", "p11", BirthDate, "Data urodzenia"},
    {"PIT37a", "p19", PostalCode, "Kod pocztowy"},
    {"PIT37a", "p23", BirthDate, "Data urodzenia"},
    {"PIT37a", "p31", PostalCode, "Kod pocztowy"},
    {"PIT38a", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT38a", "p9", BirthDate, "Data urodzenia"},
    {"PIT38a", "p17", PostalCode, "Kod pocztowy"},
    {"PIT38b", "p29", Rate, "Stawka podatku"},
    {"PIT38b", "p35", DifferenceOrExcess,
     "Różnica między zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"},
    {"PIT40a", "p1", Nip, "Numer Identyfikacji Podatkowej płatnika"},
    {"PIT40a", "p17", PostalCode, "Kod pocztowy"},
    {"PIT40a", "p19", Nip, "Numer Identyfikacji Podatkowej"},
    {"PIT40a", "p22", BirthDate, "Data urodzenia"},
    {"PIT40a", "p31", PostalCode, "Kod pocztowy"},
    {"PIT40c", "p83", FillingDate, "Data wypełnienia"},
    {"PITBa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITBa", "p6", BirthDate, "Data urodzenia"},
    {"PITBa", "p21", Nip, "Numer Identyfikacji Podatkowej"},
    {"PITBb", "p32", Nip, "Numer Identyfikacji Podatkowej"},
    {"PITBb", "p43", Nip, "Numer Identyfikacji Podatkowej"},
    {"PITDa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITDa", "p2", Nip, "Numer Identyfikacji Podatkowej małżonka"},
    {"PITDa", "p6", BirthDate, "Data urodzenia"},
    {"PITDa", "p14", PostalCode, "Kod pocztowy"},
    {"PITDa", "p18", BirthDate, "Data urodzenia"},
    {"PITDa", "p26", PostalCode, "Kod pocztowy"},
    {"PITMa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITMa", "p5", BirthDate, "Data urodzenia"},
    {"PITOa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITOa", "p2", Nip, "Numer Identyfikacji Podatkowej małżonka"},
    {"PITOa", "p7", BirthDate, "Data urodzenia"},
    {"PITOa", "p10", BirthDate, "Data urodzenia"},
    {"PITOb", "p38", Nip, "Numer Identyfikacji Podatkowej"},
    {"PITOb", "p46", PostalCode, "Kod pocztowy"},
    {"PITOb", "p51", Nip, "Numer Identyfikacji Podatkowej"},
    {"PITOb", "p59", PostalCode, "Kod pocztowy"},
    {"PITXa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITXa", "p5", BirthDate, "Data urodzenia"},
    {"PITZa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITZa", "p5", BirthDate, "Data urodzenia"},
    {"PIT2Ka", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PIT2Ka", "p2", Nip, "Numer Identyfikacji Podatkowej małżonka"},
    {"PIT2Ka", "p5", BirthDate, "Data urodzenia"},
    {"PIT2Ka", "p13", PostalCode, "Kod pocztowy"},
    {"PIT2Ka", "p17", BirthDate, "Data urodzenia"},
    {"PIT2Ka", "p25", PostalCode, "Kod pocztowy"},
    {"PIT2Ka", "p34", FillingDate, "Data wypełnienia oświadczenia"},
    {"PITZGa", "p1", Nip, "Numer Identyfikacji Podatkowej podatnika"},
    {"PITZGa", "p6", BirthDate, "Data urodzenia"},
};

using namespace std::chrono;

// A person filing for 2006 was born by its end; nobody living then was born before 1890.
constexpr year_month_day kBornFrom = 1890y / January / 1;
constexpr year_month_day kBornTo = 2006y / December / 31;
// The return for 2006 is filled after the year, a correction within the five years after it.
constexpr year_month_day kFilledFrom = 2007y / January / 1;
constexpr year_month_day kFilledTo = 2012y / December / 31;

std::optional<year_month_day> parseDate(std::string_view text) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i)
            n = n * 10 + (text[i] - '0');
        return n;
    };
    const year_month_day date{year(number(6, 4)), month(unsigned(number(3, 2))),
                              day(unsigned(number(0, 2)))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string format(year_month_day date) {
    const auto two = [](unsigned n) {
        return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
    };
    return two(unsigned(date.day())) + "-" + two(unsigned(date.month())) + "-" +
           std::to_string(int(date.year()));
}

std::string dateProblem(std::string_view text, year_month_day from, year_month_day to,
                        std::string_view what) {
    const auto date = parseDate(text);
    if (!date)
        return "Data „" + std::string(text) +
               "” nie istnieje lub nie ma postaci dd-mm-rrrr (np. 05-03-1970).";
    if (*date < from || *date > to)
        return std::string(what) + " " + std::string(text) + " jest spoza zakresu od " +
               format(from) + " do " + format(to) + ".";
    return {};
}

// What is wrong with the text of the field; empty when nothing is, or when it is empty.
std::string problem(const Calculation& c, const CheckedField& checked, const std::string& text) {
    switch (checked.check) {
    case Nip:
        if (text.empty() || NipValid(text))
            return {};
        return "NIP „" + text +
               "” jest błędny: NIP ma 10 cyfr, z których ostatnia jest cyfrą kontrolną "
               "pozostałych. Sprawdź, czy wszystkie cyfry wpisano poprawnie.";
    case PostalCode:
        if (text.empty() || PostalCodeValid(text))
            return {};
        return "Kod pocztowy „" + text + "” powinien mieć postać NN-NNN (np. 00-950).";
    case BirthDate:
        return text.empty() ? std::string()
                            : dateProblem(text, kBornFrom, kBornTo, "Data urodzenia");
    case FillingDate:
        return text.empty() ? std::string()
                            : dateProblem(text, kFilledFrom, kFilledTo, "Data wypełnienia");
    case Rate:
        if (TextToNumber(text, 0) != 0 || TextToNumber(c.ReadField("p28"), 0) <= 0)
            return {};
        return "Nie wpisano stawki podatku, więc podatek z poz.30 wynosi 0,00. Wpisz stawkę "
               "(w procentach).";
    case DifferenceOrExcess: // PIT/X gives either its p14 or its p15, never both
        if (TextToNumber(text, 0) <= 0 || TextToNumber(c.ReadField("p36"), 0) <= 0)
            return {};
        return "Wypełniono poz.35 i poz.36, a wypełnia się tylko jedną z nich: różnicę (poz.14 "
               "załącznika PIT/X) albo nadwyżkę (poz.15 załącznika PIT/X). Sprawdź obie kwoty.";
    }
    return {};
}

// The page of the link: the page itself, or for a further instance its section (PITOa_1).
std::string linkPage(const CheckedField& checked, const std::string& section) {
    return section.find('_') != std::string::npos ? section : std::string(checked.page);
}

} // namespace

bool NipValid(std::string_view text) {
    static constexpr std::array<int, 9> kWeights = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != '-' && c != ' ')
            return false;
    }
    if (digits.size() != 10)
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i)
        sum += kWeights[i] * (digits[i] - '0');
    return sum % 11 == digits[9] - '0';
}

bool PostalCodeValid(std::string_view text) {
    if (text.size() != 6 || text[2] != '-')
        return false;
    for (std::size_t i : {0, 1, 3, 4, 5})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool DateExists(std::string_view text) {
    return parseDate(text).has_value();
}

void AddDataWarnings(Calculation& c) {
    const std::string& section = c.section();
    const FormRow* form = FormOfSection(section);
    if (!form)
        return;
    const std::string firstPage(SplitAt(section, '_', '1'));
    for (const CheckedField& checked : kFields) {
        const PageInfo* page = FindPage(checked.page);
        if (!page || page->firstPageName() != firstPage)
            continue;
        const std::string text = TrimText(c.ReadField(checked.field));
        const std::string detail = problem(c, checked, text);
        if (detail.empty())
            continue;
        const std::string key = FieldKey(checked.field);
        c.messages().AddWarning({linkPage(checked, section) + "#" + key,
                                 std::string(form->caption) + ", Poz." + key.substr(1) + ". " +
                                     std::string(checked.label),
                                 detail});
    }
}
