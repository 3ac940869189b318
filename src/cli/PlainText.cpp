#include "cli/PlainText.h"

#include "text/TextSpans.h"

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string withoutTrailingBlanks(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        line.erase(line.find_last_not_of(' ') + 1);
        out += line;
        if (end < text.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace

std::string PlainText(std::string_view markup) {
    std::string text = RemoveSpans("(<link", markup, "</link>)");
    text = RemoveSpans("<link", text, "</link>");
    text = RemoveSpans("<color=", text, ">");
    replaceAll(text, "<b>", "");
    replaceAll(text, "</b>", "");
    replaceAll(text, "\r\n", "\n");
    replaceAll(text, "<br>", "\n");
    return withoutTrailingBlanks(text);
}
