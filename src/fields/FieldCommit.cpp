#include "fields/FieldCommit.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"
#include "text/TextForms.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr long double kLimit = 2000000000.1L;
constexpr const char* kRestore = "\nNaciśnij ESC, aby przywrócić poprzednią wartość.";

// The check boxes of a page by the number they stand at: p6a ... p6d at 6.
std::multimap<int, std::string> checkBoxesByNumber(const PageInfo& page) {
    std::multimap<int, std::string> boxes;
    for (const auto& [name, kind] : PageFields(page))
        if (kind == FieldKind::CheckBox)
            boxes.emplace(std::atoi(name.c_str() + 1), name);
    return boxes;
}

// The fields in the order Tab walks them: by number through the page's range, the check boxes
// of a number in their place (p6a ... p6d after p5), p1311 between p130 and p131 on PIT-36
// page c, p3a and p3b in place of p3 on PIT/ZG.
std::vector<std::string> tabOrder(const PageInfo& page) {
    const auto boxes = checkBoxesByNumber(page);
    std::vector<std::string> order;
    for (int n = page.firstNumber; n >= 0 && n <= page.lastNumber; ++n) {
        if (page.className == "TPITZGa" && n == 3) {
            order.insert(order.end(), {"p3a", "p3b"});
            continue;
        }
        order.push_back("p" + std::to_string(n));
        const auto [first, last] = boxes.equal_range(n);
        for (auto box = first; box != last; ++box)
            order.push_back(box->second);
        if (page.className == "TPIT36c" && n == 130)
            order.push_back("p1311");
    }
    return order;
}

// On PIT/ZG the steps among p2, p3a, p3b and p4 open the next field whatever its state.
bool stepsWithoutAsking(const PageInfo& page, const std::string& from, const std::string& to) {
    static const std::vector<std::string> identification = {"p2", "p3a", "p3b", "p4"};
    return page.className == "TPITZGa" && std::ranges::count(identification, from) > 0 &&
           std::ranges::count(identification, to) > 0;
}

// The number of digits typed after the decimal comma.
std::size_t decimalsTyped(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return 0;
    std::size_t digits = 0;
    for (const char c : text.substr(comma + 1))
        if (c >= '0' && c <= '9')
            ++digits;
    return digits;
}

} // namespace

std::optional<std::string> CommittedCaption(FieldKind kind, const std::string& editorText,
                                            const std::string& noValue, const std::string& shown,
                                            std::string& error) {
    if (kind == FieldKind::Text || editorText == shown)
        return editorText;
    const std::string text = TrimText(editorText);
    if (text.empty())
        return noValue;
    error = RefusedNumber(kind, text);
    if (!error.empty()) {
        error += kRestore;
        return std::nullopt;
    }
    return editorText;
}

std::string RefusedNumber(FieldKind kind, std::string text) {
    text = TrimText(text);
    const auto value = ParseNumber(text);
    if (!value)
        return "„" + text + "” nie jest liczbą.";
    if (text.find('-') != std::string::npos)
        return "W tej pozycji nie wpisuje się wartości ujemnych.";
    if (kind == FieldKind::Amount && decimalsTyped(text) > 2)
        return "Kwotę wpisuje się z dokładnością do 1 grosza: najwyżej dwie cyfry po przecinku.";
    if (CompareComputed(*value, -kLimit) <= 0 || CompareComputed(*value, kLimit) >= 0)
        return "Wpisana liczba przekracza największą wartość, jaką mieści to pole (2000000000).";
    return {};
}

std::vector<std::string> TabOrder(const PageInfo& page) {
    return tabOrder(page);
}

std::string NextTabField(const PageInfo& page, const std::string& current, bool backwards,
                         const std::function<bool(const std::string&)>& clickable) {
    const auto order = tabOrder(page);
    const auto at = std::ranges::find(order, current);
    // From a field outside the walk Tab starts at the beginning.
    if (at == order.end() && backwards)
        return {};
    const std::ptrdiff_t start = at == order.end() ? -1 : at - order.begin();
    const std::ptrdiff_t step = backwards ? -1 : 1;
    for (std::ptrdiff_t i = start + step; i >= 0 && i < std::ssize(order); i += step) {
        const bool adjacent = i == start + step;
        if ((adjacent && stepsWithoutAsking(page, current, order[i])) || clickable(order[i]))
            return order[i];
    }
    return {};
}
