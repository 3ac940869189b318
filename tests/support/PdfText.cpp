#include "PdfText.h"

#include "RunProgram.h"

#include <regex>

int PdfPageCount(const std::string& pdf) {
    const std::string pages = PdfInfo(pdf, "Pages");
    return pages.empty() ? -1 : std::stoi(pages);
}

std::string PdfInfo(const std::string& pdf, const std::string& label) {
    const ProgramResult info = RunProgram("/usr/bin/pdfinfo", {pdf});
    std::smatch line;
    if (info.exitCode != 0 ||
        !std::regex_search(info.out, line, std::regex("(^|\n)" + label + ":\\s*([^\n]*)")))
        return {};
    return line[2];
}

std::string PdfText(const std::string& pdf, int first, int last) {
    std::vector<std::string> args = {"-layout"};
    if (first > 0)
        args.insert(args.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    args.insert(args.end(), {pdf, "-"});
    return RunProgram("/usr/bin/pdftotext", args).out;
}

std::pair<double, double> PdfWordAt(const std::string& pdf, int page, const std::string& word) {
    const std::string p = std::to_string(page);
    const std::string boxes =
        RunProgram("/usr/bin/pdftotext", {"-bbox", "-f", p, "-l", p, pdf, "-"}).out;
    std::smatch found;
    if (!std::regex_search(boxes, found,
                           std::regex("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + word)))
        return {-1, -1};
    return {std::stod(found[1]), std::stod(found[2])};
}
