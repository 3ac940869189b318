#include "shell/ReturnPrinting.h"

#include "calc/ValuesTooLong.h"
#include "formengine/TKVBForm.h"
#include "formengine/TPrevForm.h"
#include "msgbox/ChoiceBox.h"
#include "msgbox/InfoBox.h"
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

// Values that paper would cut are named before printing even when the whole check is not
// wanted; empty when there are none.
std::string ReturnPrinting::ValuesTooLongText() {
    const std::vector<std::string> messages = ValuesTooLongMessages();
    if (messages.empty())
        return {};
    std::string text = "<color=clRed><b>Niektóre teksty są za długie do wydruku - liczba: " +
                       std::to_string(messages.size()) + "</b><br>";
    for (std::size_t i = 0; i < messages.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + messages[i];
    return text;
}

void ReturnPrinting::print() {
    if (!Succeeded(session_.commitOpenEdit()))
        return;
    const int answer = ChoiceBox(QStringLiteral("Czy chcesz sprawdzić całość zeznania "
                                                "(deklarację główną i załączniki)?"),
                                 QStringLiteral("&TAK"), QStringLiteral("&NIE"));
    std::string text;
    if (!Succeeded(session_.checkWholeReturn(text)))
        return;
    const std::string shown = answer == 1 ? text : ValuesTooLongText();
    if (!shown.empty() &&
        TFormPrePrintKom(QString::fromStdString(shown), TFormPrePrintKom::Mode::Printing, window_)
                .exec() != QDialog::Accepted)
        return;
    TFormPrePrint choice(window_);
    if (choice.exec() != QDialog::Accepted)
        return;
    if (preview_)
        preview_->close(); // the copies it shows are about to go
    printList_.clear();
    for (const PrintedPage& page : PrintedPages(choice.tickedBoxes())) {
        auto copy = MakePageReport(page);
        if (copy)
            printList_.push_back(std::move(*copy));
        else
            InfoBox(QStringLiteral("Błąd: Plik jest uszkodzony %1")
                        .arg(QString::fromStdString(page.className)));
    }
    if (printList_.empty())
        return;
    std::vector<TKVBReport*> reports;
    for (const PageReport& copy : printList_)
        reports.push_back(copy.report);
    auto* preview = new TPrevForm;
    preview_ = preview;
    preview->setDocumentTitle(QString::fromStdString(ReturnTitle(DataSetPath())));
    preview->prepare(reports);
    preview->open(0);
}
