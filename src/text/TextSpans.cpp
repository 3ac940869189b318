#include "text/TextSpans.h"

std::string RemoveSpans(std::string_view key, std::string_view text, std::string_view terminator) {
    std::string result(text);
    if (key.empty())
        return result;
    for (auto start = result.find(key); start != std::string::npos; start = result.find(key)) {
        const auto stop = result.find(terminator, start + key.size());
        result.erase(start, stop == std::string::npos ? std::string::npos
                                                      : stop + terminator.size() - start);
    }
    return result;
}

std::string TextBetween(std::string_view startKey, std::string_view text, std::string_view endKey) {
    const auto start = text.find(startKey);
    if (start == std::string_view::npos)
        return std::string(text);
    const auto from = start + startKey.size();
    return std::string(text.substr(from, text.find(endKey, from) - from));
}
