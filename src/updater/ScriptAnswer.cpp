#include "updater/ScriptAnswer.h"

#include <algorithm>

namespace {

std::string_view upToBar(std::string_view& text) {
    const auto bar = text.find('|');
    const auto part = text.substr(0, bar);
    text.remove_prefix(bar == std::string_view::npos ? text.size() : bar + 1);
    return part;
}

} // namespace

bool IsRefusedAnswer(std::string_view answer) {
    return answer == "BLOK" || answer == "ERROR" || answer.find("html") != std::string_view::npos;
}

std::string DownloadBase(std::string_view answer) {
    const auto kvb = answer.find("KVB");
    if (kvb == std::string_view::npos)
        return {};
    auto rest = answer.substr(std::min(answer.size(), kvb + 4));
    const auto server = upToBar(rest);
    const auto path = upToBar(rest);
    return std::string(server) + std::string(path);
}
