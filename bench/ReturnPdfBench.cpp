// A whole return from its data set file to a PDF file, as "velcli pdf" and "Zapisz jako PDF..."
// make it: a joint PIT-36 with PIT/B twice, PIT/ZG, PIT/O twice, PIT/D and PIT/M (16 pages),
// recomputed, each page copied for printing, rendered and written.
#include "PdfText.h"
#include "TempFolder.h"
#include "printing/ReturnPdf.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The section of the set file's bytes, from its header to the next one.
std::string Section(const std::string& set, const std::string& name) {
    const auto start = set.find("[" + name + "]\r\n");
    if (start == std::string::npos)
        return {};
    const auto end = set.find("\r\n[", start);
    return set.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
}

// The second instance of a form: the same section under the name with "_1".
std::string SecondInstance(const std::string& section, const std::string& name) {
    return "[" + name + "_1]" + section.substr(name.size() + 2);
}

std::string JointPit36Set() {
    const std::string docs = DOCS_FOLDER;
    std::string set = ReadBytes(docs + "/przyklad-pit36.ip6");
    if (!set.ends_with("\r\n"))
        set += "\r\n";
    const std::string attachments = ReadBytes(docs + "/przyklad-zalaczniki.ip6");
    const std::string pitB = Section(attachments, "PITBa");
    const std::string pitO = Section(attachments, "PITOa");
    set += pitB + SecondInstance(pitB, "PITBa") + Section(attachments, "PITZGa") + pitO +
           SecondInstance(pitO, "PITOa") + Section(attachments, "PITDa") +
           Section(attachments, "PITMa");
    return set;
}

void BM_ReturnToPdf(benchmark::State& state) {
    TempFolder folder;
    const std::string set = folder.file("1.ip6");
    WriteBytes(set, JointPit36Set());
    const std::string pdf = folder.file("zeznanie.pdf");
    for (auto _ : state) {
        std::string error;
        if (!WriteReturnPdf(set, pdf, {}, error))
            state.SkipWithError(error.c_str());
    }
    if (PdfPageCount(pdf) != 16)
        state.SkipWithError("the return does not have its 16 pages");
}
BENCHMARK(BM_ReturnToPdf)->Unit(benchmark::kMillisecond);

} // namespace
