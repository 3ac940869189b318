#include "calc/ValuesTooLong.h"

namespace {

ValuesTooLongFinder& Finder() {
    static ValuesTooLongFinder finder;
    return finder;
}

} // namespace

void SetValuesTooLongFinder(ValuesTooLongFinder finder) {
    Finder() = std::move(finder);
}

std::vector<std::string> ValuesTooLongMessages() {
    std::vector<std::string> messages;
    if (!Finder())
        return messages;
    for (const ValueTooLong& found : Finder()())
        messages.push_back("<color=clRed><b>" + found.position +
                           ". Tekst za długi do wydruku</b><br><color=clNavy>„" + found.value +
                           "” nie mieści się w polu nawet najmniejszym pismem (6 pt) - skróć "
                           "go, bo na wydruku zostanie ucięty.<br><br>");
    return messages;
}
