#include "pages/PageDescriptions.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/ComponentError.h"
#include "formengine/ComponentTextReader.h"
#include "pages/EmbeddedPages.h"
#include "text/TextForms.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

bool OpensEditor(std::string_view line) {
    line = TrimmedView(line);
    if (!line.starts_with("object ") || line.find(':') == std::string_view::npos)
        return false;
    return SameText(TrimmedView(line.substr(line.find(':') + 1)), "TKVBEdit");
}

} // namespace

std::string_view PageDescriptionText(std::string_view name) {
    const PageInfo* info = FindPage(name);
    if (!info)
        return {};
    const auto pages = EmbeddedPages();
    const auto page = std::ranges::find(pages, info->className, &EmbeddedPage::className);
    return page == pages.end() ? std::string_view() : page->text;
}

PageDescription ReadPageDescription(std::string_view text) {
    const auto lines = Lines(text);
    const auto start = std::ranges::find_if(lines, OpensEditor);
    if (start == lines.end())
        return {ReadComponentText(text), nullptr};
    const auto stop = std::find_if(
        start, lines.end(), [](std::string_view line) { return TrimmedView(line) == "end"; });
    const int startLine = int(start - lines.begin()) + 1;
    if (stop == lines.end())
        throw ComponentTextError(startLine, "brak „end” edytora");

    // Both texts keep every line where it was, so an error names the line of the description.
    std::string page;
    std::string editor;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const bool inEditor = line >= start && line <= stop;
        (inEditor ? editor : page) += *line;
        page += '\n';
        editor += '\n';
    }
    return {ReadComponentText(page), ReadComponentText(editor)};
}
