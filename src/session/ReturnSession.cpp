#include "session/ReturnSession.h"

#include "calc/Calculations.h"
#include "calc/SpouseFields.h"
#include "calc/ValuesTooLong.h"
#include "calc/WholeReturnCheck.h"
#include "catalogue/PageCatalogue.h"
#include "fields/FieldCommit.h"
#include "fields/FieldHelpers.h"
#include "fields/Taxation.h"
#include "session/AttachmentOwner.h"
#include "session/CommitRules.h"
#include "session/OpenPage.h"
#include "session/ProgramState.h"
#include "session/ReturnView.h"
#include "store/FormInstances.h"
#include "store/Store.h"
#include "store/StoreBatch.h"
#include "store/StoreError.h"
#include "text/NumberText.h"
#include "transfers/Identification.h"
#include "transfers/MarkerBalloons.h"

#include <algorithm>
#include <optional>

namespace {

const std::string kYes = "&TAK";
const std::string kNo = "&NIE";

const std::string kPitZQuestion =
    "\r\nZałącznik PIT/Z wypełniają podatnicy korzystający z tzw. \"kredytu "
    "podatkowego\".\r\n\r\nZe względu na charakter załącznika (występujące pomiędzy PIT/Z, a "
    "PIT/B\r\nzaawansowane powiązania) - dla zeznania, do którego dołączono PIT/Z,\r\nnie "
    "będzie dostępna funkcja podpowiadania - przenoszenia danych - na i z \r\nzałączników "
    "PIT/Z i PIT/B.\r\nDane te należy odpowiednio zsumować i uzupełnić ręcznie.\r\n\r\nCzy "
    "chcesz wypełnić załącznik PIT/Z?";

std::string newOrLoadQuestion(std::string_view form) {
    const std::string f(form);
    return "Dla bieżącego zeznania wypełniono już załącznik " + f +
           ".\r\nAby otworzyć wypełniony załącznik " + f + " wybierz Wczytaj.\r\nAby wypełnić " +
           "kolejny załącznik " + f + " wybierz Nowy.";
}

const std::string kSpouseQuestion = "Zmiana sposobu opodatkowania usunie dane małżonka z zeznania "
                                    "i załączników. Czy kontynuować?";

constexpr const char* kWayOfTaxation[] = {"p6a", "p6b", "p6c", "p6d"};

const FormRow& formOf(const OpenPage& page) {
    return *FormOfSection(page.section());
}

// A line of the list of saved instances for each: its keys in place of the "%s" of the format.
std::vector<std::string> instanceLines(const std::vector<std::string>& sections,
                                       const std::vector<std::string>& keys,
                                       const std::string& format) {
    std::vector<std::string> lines;
    for (const std::string& section : sections) {
        std::string line = format;
        std::size_t from = 0;
        for (const std::string& key : keys) {
            const auto at = line.find("%s", from);
            if (at == std::string::npos)
                break;
            const std::string value = Store::instance().readKey(DataSetPath(), section, key, "");
            line.replace(at, 2, value);
            from = at + value.size();
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Values that paper would cut are named before printing even when the whole check is not
// wanted; empty when there are none.
std::string valuesTooLongText() {
    const std::vector<std::string> messages = ValuesTooLongMessages();
    if (messages.empty())
        return {};
    std::string text = "<color=clRed><b>Niektóre teksty są za długie do wydruku - liczba: " +
                       std::to_string(messages.size()) + "</b><br>";
    for (std::size_t i = 0; i < messages.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + messages[i];
    return text;
}

// PIT/B and PIT/ZG belong to a person by their own p1; their identification follows once linked.
bool ownedByPerson(const OpenPage& page) {
    return page.page().linked;
}

} // namespace

ReturnSession::ReturnSession(ReturnView& view)
    : view_(view) {}

// ---- the commit cycle ----

Outcome ReturnSession::commit(OpenPage& page) {
    try {
        commitCycle(page);
        return {};
    } catch (const StoreError& error) {
        return failedCommit(page, error.what());
    }
}

void ReturnSession::commitCycle(OpenPage& page) {
    const std::uint64_t mark = Store::instance().changeMark();
    StoreBatch batch;
    const bool owned = ownedByPerson(page);
    if (owned)
        linkOwner(page);
    const bool linkedBefore = owned && AttachmentLinked(page.section());
    storeEdit(page, spouseMayBeErased(page));
    ApplyCommitRules(page.section(), page.committedField());
    recomputeForm(page.section());
    applyAvailabilityRules();
    if (owned && AttachmentLinked(page.section()))
        PropagateIdentification(linkedBefore ? FormIndex(formOf(page).form) : DeclarationIndex(),
                                linkedBefore ? page.section() : std::string());
    else if (!owned)
        propagateIdentification(page);
    batch.commit();
    showChanges(mark, &page);
    view_.refresh();
}

// The field the page committed into its section, with the boxes of its group that its click
// cleared; the boxes of the way of taxation stay as stored when the user keeps the spouse.
void ReturnSession::storeEdit(OpenPage& page, bool wayMayChange) {
    const std::string field = page.committedField();
    if (field.empty())
        return;
    std::vector<std::string> fields = {field};
    for (const CheckBoxGroup& group : page.page().groups)
        if (field.size() == group.prefix.size() + 1 && field.starts_with(group.prefix) &&
            group.letters.find(field.back()) != std::string_view::npos)
            for (char letter : group.letters)
                if (letter != field.back())
                    fields.push_back(std::string(group.prefix) + letter);
    for (const std::string& name : fields) {
        const bool wayBox = std::ranges::find(kWayOfTaxation, name) != std::end(kWayOfTaxation);
        if ((wayMayChange || !wayBox) && page.hasField(name))
            WriteField(name, page.fieldText(name), page.section());
    }
}

// The pages of the sections changed since `mark` show them again, and `shown` in any case: it
// may show an edit the store did not take as typed.
void ReturnSession::showChanges(std::uint64_t mark, OpenPage* shown) {
    const ChangedSections changed = Store::instance().changedSince(DataSetPath(), mark);
    view_.sectionsChanged(changed);
    if (shown && !changed.contains(shown->section()))
        shown->load();
}

// Leaving joint taxation erases the spouse's data in the declaration and its attachments; the
// user is asked first when there is any. False when the way of taxation must stay as stored.
bool ReturnSession::spouseMayBeErased(OpenPage& page) {
    const FormRow& form = formOf(page);
    if ((form.form != Form::PIT36 && form.form != Form::PIT37) || page.page().letter != 'a')
        return true;
    TaxMethod chosen = TaxMethod::None;
    for (int i = 3; i >= 0; --i)
        if (page.fieldText(kWayOfTaxation[i]) == "[X]")
            chosen = TaxMethod(i + 1);
    if (!JointTaxation() || IsJointTaxation(chosen) || !SpouseDataHeld())
        return true;
    return view_.ask(kSpouseQuestion, {kYes, kNo}, 2) == 1;
}

// The set file holds what it held before the commit: the form is computed again from it (in a
// batch that is dropped, so nothing is written) for the messages and the availability of the
// fields, the page shows the file, and the edit that was committed opens again with its text.
Outcome ReturnSession::failedCommit(OpenPage& page, const std::string& why) {
    bool fileShown = true;
    try {
        {
            StoreBatch dropped;
            recomputeForm(page.section());
            applyAvailabilityRules();
        }
        page.load();
    } catch (const StoreError&) {
        fileShown = false; // a file that cannot even be read: the page stays as it is
    }
    const bool editKept = page.reopenRefusedEdit();
    return Outcome::failed(
        why + (fileShown ? "\n\nZmiana nie została zapisana; formularz pokazuje dane zapisane w "
                           "pliku."
                         : "\n\nZmiana nie została zapisana.") +
        (editKept ? "\nWpisany tekst pozostał w polu: naciśnij Enter, aby zapisać go ponownie, "
                    "albo ESC, aby zrezygnować ze zmiany."
                  : ""));
}

// The form's own identification goes into the other forms: the spouse's PIT/M and PIT/X carry
// the spouse's, which land in the spouse's fields and never over the taxpayer's.
void ReturnSession::propagateIdentification(OpenPage& page) {
    if (!page.page().copiesIdentification)
        return;
    // A further PIT/O only receives part A: it cannot be typed there.
    if (formOf(page).form == Form::PITO && page.section() != MainPageTable[FormIndex(Form::PITO)])
        return;
    PropagateIdentification(FormIndex(formOf(page).form), "");
}

void ReturnSession::linkOwner(OpenPage& page) {
    LinkAttachmentOwner(
        page.section(), formOf(page).form == Form::PITZG, page.fieldText("p1"), [this] {
            return view_.ask("Dla kogo wystawiany jest formularz?", {"podatnik", "małżonek"}, 1);
        });
}

void ReturnSession::recomputeForm(const std::string& section) {
    if (std::optional<ValidationMessages> computed = RecomputeForm(section))
        messages_ = std::move(*computed);
}

void ReturnSession::recompute(const std::string& section) {
    StoreBatch batch;
    recomputeForm(section);
    applyAvailabilityRules();
    batch.commit();
}

void ReturnSession::valueStored(const std::string& section, const std::string& field) {
    StoreBatch batch;
    ApplyCommitRules(section, field);
    batch.commit();
}

Outcome ReturnSession::activate(OpenPage& page) {
    const std::uint64_t mark = Store::instance().changeMark();
    const Outcome outcome = OutcomeOf([&] {
        StoreBatch batch;
        recomputeForm(page.section());
        applyAvailabilityRules();
        batch.commit();
    });
    // A file that cannot be read at all cannot be shown either: the page keeps what it shows.
    const Outcome shown = OutcomeOf([&] {
        showChanges(mark, &page);
        view_.refresh();
    });
    return outcome ? shown : outcome;
}

// The active page first; another page holds an open edit only when the user left it while its
// text was refused or could not be saved, and that text must not be lost either.
Outcome ReturnSession::commitOpenEdit() {
    std::vector<OpenPage*> pages = view_.openPages();
    if (OpenPage* active = view_.activePage()) {
        std::erase(pages, active);
        pages.insert(pages.begin(), active);
    }
    for (OpenPage* page : pages) {
        switch (page->storeOpenEdit()) {
        case OpenPage::OpenEdit::Refused:
            return Outcome::failed("");
        case OpenPage::OpenEdit::Stored:
            if (Outcome committed = commit(*page); !committed)
                return committed;
            break;
        case OpenPage::OpenEdit::None:
            break;
        }
    }
    return {};
}

Outcome ReturnSession::applyTransfer(const Transfer& transfer) {
    if (Outcome stored = commitOpenEdit(); !stored)
        return stored;
    const std::string value = FormatAmount(transfer.amount);
    if (std::string refused = RefusedNumber(FieldKind::Amount, value); !refused.empty())
        return Outcome::failed(refused);
    const std::uint64_t mark = Store::instance().changeMark();
    const Outcome applied = OutcomeOf([&] {
        StoreBatch batch;
        WriteField(transfer.field, value, transfer.section);
        ApplyCommitRules(transfer.section, transfer.field);
        recomputeForm(transfer.section);
        applyAvailabilityRules();
        batch.commit();
    });
    // When the set could not take it, it holds what it held: computed again from it (in a batch
    // that is dropped), its fields are available as they were. A file that cannot even be read
    // leaves the pages as they are.
    OutcomeOf([&] {
        if (!applied) {
            StoreBatch dropped;
            recomputeForm(transfer.section);
            applyAvailabilityRules();
        }
        showChanges(mark, nullptr);
        view_.refresh();
    });
    return applied;
}

void ReturnSession::applyAvailabilityRules() {
    for (OpenPage* page : view_.openPages())
        ApplyAvailabilityRules(page->section(), *page);
}

// ---- opening and deleting ----

bool ReturnSession::asksWhoseCopy(Form form) const {
    return (form == Form::PITM || form == Form::PITX) && JointTaxation();
}

Outcome ReturnSession::runFormAction(Form form) {
    return OutcomeOf([&] {
        const FormRow& row = FormRowOf(form);
        const std::string page(row.firstPage);
        if (form == Form::PITZ && AllowedForms[FormIndex(Form::PIT36)] && !SectionExists("PITZa") &&
            view_.ask(kPitZQuestion, {kYes, kNo}, 1) != 1)
            return;
        if (!row.severalCopies) {
            for (OpenPage* open : view_.openPages())
                if (open->section() == page) {
                    view_.showInstance(page, page);
                    return;
                }
        }
        if (row.identificationOnOpen) {
            StoreBatch batch;
            CopyIdentification(kTheDeclaration, FormIndex(form), "", "", true);
            batch.commit();
        }
        openForm(page);
    });
}

void ReturnSession::openForm(const std::string& firstPage) {
    const auto found = Store::instance().listInstances(DataSetPath(), firstPage);
    const FormRow* form = FormWithFirstPage(firstPage);
    if (found.empty()) {
        if (form && form->form == Form::PITO) {
            StoreBatch batch;
            WriteField("P4", "1", "PITOa");
            CopyIdentification(kTheDeclaration, FormIndex(Form::PITO), "", "", true);
            batch.commit();
        }
        view_.showInstance(firstPage, firstPage);
        return;
    }
    int answer = 2; // "Wczytaj"
    if (form && form->severalCopies)
        answer = view_.ask(newOrLoadQuestion(form->caption), {"Nowy", "Wczytaj", "Anuluj"}, 2);
    if (answer == 1)
        openNewInstance(firstPage);
    else if (answer == 2)
        openSavedInstances(firstPage, found);
}

void ReturnSession::openNewInstance(const std::string& firstPage) {
    std::vector<std::string> openNames;
    for (OpenPage* page : view_.openPages())
        openNames.push_back(page->section());
    const std::string section = FirstFreeInstanceName(DataSetPath(), firstPage, openNames);
    if (firstPage == "PITOa") {
        StoreBatch batch;
        CreatePitOInstance(DataSetPath(), section);
        CopyIdentificationIntoInstance(kTheDeclaration, FormIndex(Form::PITO), section, "", true);
        batch.commit();
    }
    view_.showInstance(firstPage, section);
}

void ReturnSession::openSavedInstances(const std::string& firstPage,
                                       const std::vector<std::string>& found) {
    const FormRow* form = FormWithFirstPage(firstPage);
    if (form && form->severalCopies && found.size() >= 2) {
        if (form->form == Form::PITO)
            view_.chooseInstance(
                firstPage, found,
                instanceLines(found, {"P4", "P5", "P6"}, "załącznik nr %s %s, %s"));
        else
            view_.chooseInstance(firstPage, found,
                                 instanceLines(found, {"P4", "P5", "P1"}, "%s %s, %s"));
        return;
    }
    for (const std::string& section : found) {
        // The spouse's PIT/M and PIT/X have actions of their own.
        if ((firstPage == "PITMa" || firstPage == "PITXa") && section != firstPage)
            continue;
        view_.showInstance(firstPage, section);
    }
}

Outcome ReturnSession::deleteInstance(OpenPage& page) {
    const std::string section = page.section();
    Store& store = Store::instance();
    if (formOf(page).form == Form::PITO &&
        ReadFieldNumber("P4", "0", section) != store.countInstances(DataSetPath(), "PITOa")) {
        view_.inform("Usunięcie tego załącznika spowodowałoby powstanie luki w numeracji "
                     "załączników.\r\nMożliwe jest usunięcie załącznika PIT/O, oznaczonego "
                     "najwyższym numerem (usuwanie od końca).");
        return Outcome::failed("");
    }
    if (view_.ask("Czy na pewno chcesz usunąć formularz z zestawu?", {kYes, kNo}, 2) != 1)
        return Outcome::failed("");
    return OutcomeOf([&] { store.eraseSection(DataSetPath(), section); });
}

Outcome ReturnSession::checkWholeReturn(std::string& text) {
    if (Outcome stored = commitOpenEdit(); !stored)
        return stored;
    const std::uint64_t mark = Store::instance().changeMark();
    const Outcome checked = OutcomeOf([&] {
        StoreBatch batch;
        text = CheckWholeReturn();
        batch.commit();
    });
    const Outcome shown = OutcomeOf([&] { showChanges(mark, nullptr); });
    return checked ? shown : checked;
}

Outcome ReturnSession::prepareToPrint(std::string& shown) {
    if (Outcome stored = commitOpenEdit(); !stored)
        return stored;
    const int answer = view_.ask("Czy chcesz sprawdzić całość zeznania (deklarację główną i "
                                 "załączniki)?",
                                 {kYes, kNo}, 1);
    std::string text;
    if (Outcome checked = checkWholeReturn(text); !checked)
        return checked;
    shown = answer == 1 ? text : valuesTooLongText();
    return {};
}
