#include "printing/ReturnPdf.h"

#include "calc/WholeReturnCheck.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBForm.h"
#include "formengine/TPages.h"
#include "printing/PrintCopies.h"
#include "printing/PrintPlan.h"
#include "session/ProgramState.h"
#include "session/SetCatalogue.h"
#include "store/Store.h"
#include "store/StoreBatch.h"

#include <optional>

namespace {

// The captions of the boxes to print, or nothing with the reason in `error`.
std::optional<std::vector<std::string>>
ChosenBoxes(const std::vector<std::string>& forms, const std::string& setPath, std::string& error) {
    if (forms.empty())
        return BoxesTickedAtStart();
    std::vector<std::string> captions;
    for (const std::string& name : forms) {
        const PrintBox* box = FindPrintBox(name);
        if (!box) {
            error = "Nieznany formularz: " + name + ".";
            return std::nullopt;
        }
        if (!PrintBoxEnabled(*box)) {
            error = "Formularza " + box->caption + " nie można drukować w zestawie " + setPath +
                    " (" + std::string(DeclarationText(DeclarationKind)) + ").";
            return std::nullopt;
        }
        captions.push_back(box->caption);
    }
    return captions;
}

bool PreparePages(const std::vector<PrintedPage>& printed, TPages& pages, std::string& error) {
    const PrintCopies made = MakePrintCopies(printed);
    if (!made.broken.empty()) {
        error = "Strony " + made.broken.front() + " nie można przygotować do wydruku.";
        return false;
    }
    PrepareReports(made.reports(), pages);
    return true;
}

} // namespace

bool WriteReturnPdf(const std::string& setPath, const std::string& pdfPath,
                    const std::vector<std::string>& forms, std::string& error) {
    error = ReturnSetProblem(setPath);
    if (!error.empty())
        return false;
    const Declaration kind =
        DeclarationFromText(Store::instance().readKey(setPath, "MAIN", "PIT", ""));
    UseDataSetFile(setPath);
    SetDeclarationKind(kind);
    const auto boxes = ChosenBoxes(forms, setPath, error);
    if (!boxes)
        return false;
    const std::vector<PrintedPage> printed = PrintedPages(*boxes);
    if (printed.empty()) {
        error = "W zestawie " + setPath + " nie ma formularzy do wydruku.";
        return false;
    }
    TPages pages;
    {
        StoreBatch recomputed; // never committed: the set file stays as it was
        CheckWholeReturn();
        if (!PreparePages(printed, pages, error))
            return false;
    }
    QString written;
    if (!WritePagesToPdf(pages, QString::fromStdString(pdfPath),
                         QString::fromStdString(ReturnTitle(setPath)), written)) {
        error = written.toStdString();
        return false;
    }
    return true;
}
