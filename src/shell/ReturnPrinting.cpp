#include "shell/ReturnPrinting.h"

#include "formengine/TKVBForm.h"
#include "formengine/TPrevForm.h"
#include "msgbox/InfoBox.h"
#include "printing/PrintCopies.h"
#include "printing/PrintPlan.h"
#include "printing/TFormPrePrint.h"
#include "session/ProgramState.h"
#include "session/ReturnSession.h"
#include "session/SetCatalogue.h"
#include "shell/Succeeded.h"
#include "shell/TFormPrePrintKom.h"

ReturnPrinting::ReturnPrinting(QWidget* window, ReturnSession& session)
    : QObject(window)
    , window_(window)
    , session_(session) {}

ReturnPrinting::~ReturnPrinting() = default;

void ReturnPrinting::print() {
    std::string shown;
    if (!Succeeded(session_.prepareToPrint(shown)))
        return;
    if (!shown.empty() &&
        TFormPrePrintKom(QString::fromStdString(shown), TFormPrePrintKom::Mode::Printing, window_)
                .exec() != QDialog::Accepted)
        return;
    TFormPrePrint choice(window_);
    if (choice.exec() != QDialog::Accepted)
        return;
    if (preview_)
        preview_->close(); // the copies it shows are about to go
    printCopies_ = MakePrintCopies(PrintedPages(choice.tickedBoxes()));
    for (const std::string& broken : printCopies_.broken)
        InfoBox(
            QStringLiteral("Błąd: Plik jest uszkodzony %1").arg(QString::fromStdString(broken)));
    if (printCopies_.copies.empty())
        return;
    auto* preview = new TPrevForm;
    preview_ = preview;
    preview->setDocumentTitle(QString::fromStdString(ReturnTitle(DataSetPath())));
    preview->prepare(printCopies_.reports());
    preview->open(0);
}
