// One edit committed on a joint PIT-36 set with the declaration and seven attachments open, from
// leaving the editor to the reloaded page: the page saved, the form recomputed, the messages
// refreshed, the set written durably and the page loaded again. Driven through the main
// window's actions and the page's editor, as the window tests drive them.
#include "ScriptedDialogPresenter.h"
#include "TempFolder.h"
#include "formengine/TKVBEdit.h"
#include "msgbox/DialogPresenter.h"
#include "pages/PageWindow.h"
#include "session/ProgramState.h"
#include "shell/TFormHis.h"
#include "shell/TFormOkno_glowne.h"
#include "store/SetFiles.h"
#include "store/Store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The toolbar's form actions: the declaration and seven attachments.
const char* const kFormActions[] = {"ActionPIT36", "ActionPITB", "ActionPITB", "ActionPITZG",
                                    "ActionPITO",  "ActionPITO", "ActionPITD", "ActionPITM"};

// The start dialog creates a new PIT-36 set of joint taxation. The dialog runs its own event
// loop, so the answer is given from a timer inside it.
bool startWithJointPit36(TFormOkno_glowne& window) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!window.startDialog()->isVisible())
            return;
        answer.stop();
        for (const char* button : {"rbPit36", "rb6b", "btnOK"})
            window.startDialog()->findChild<QAbstractButton*>(button)->click();
    });
    answer.start(10);
    window.show();
    return QTest::qWaitFor([&] { return !window.constructing(); });
}

// The declaration's page b, where the incomes are.
PageWindow* openForms(TFormOkno_glowne& window) {
    ScriptedDialogPresenter::install().answers = {1, 1}; // "Nowy": the second PIT/B and PIT/O
    for (const char* form : kFormActions) {
        window.action(form)->trigger();
        // PIT/M of a couple asks whose: the taxpayer's.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->actions().at(0)->trigger();
            menu->close();
        }
    }
    PageWindow* declaration = window.pageWindowNamed("PIT36a");
    window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(declaration->parentWidget()));
    window.action("Action_b")->trigger();
    return window.pageWindowNamed("PIT36a");
}

void BM_CommitCycle(benchmark::State& state) {
    TempFolder program;
    ProgramFolder = program.path();
    CreateSaveFolder(SaveFolder());
    TFormOkno_glowne window;
    PageWindow* page = startWithJointPit36(window) ? openForms(window) : nullptr;
    if (!page || window.pageWindows().size() != std::ssize(kFormActions)) {
        state.SkipWithError("the set and its forms did not open");
        return;
    }
    TKVBEditField* income = page->findField("p39");
    int amount = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::processEvents(); // what the last cycle left for the event loop: painting
        page->clickField(income);
        amount = amount == 1000 ? 1001 : 1000;
        page->editor()->setText(QString::number(amount));
        state.ResumeTiming();
        QTest::keyClick(page->editor(), Qt::Key_Return);
    }
    const std::string profit = std::to_string(amount) + ",00";
    if (Store::instance().readKey(DataSetPath(), "PIT36a", "P41", "") != profit)
        state.SkipWithError("the edit was not committed and recomputed");
    RestoreDefaultDialogPresenter();
}
BENCHMARK(BM_CommitCycle)->Unit(benchmark::kMillisecond);

} // namespace
