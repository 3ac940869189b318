// One edit committed on a joint PIT-36 set with the declaration and seven attachments open, from
// leaving the editor to the reloaded page: the page saved, the form recomputed, the messages
// refreshed, the set written durably and the page loaded again. Driven through the main
// window's actions and the page's editor, as the window tests drive them. The counter
// pages_reloaded is how many of the eight page windows one commit loads again.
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

// The declaration's page of that letter, with every form open.
PageWindow* openForms(TFormOkno_glowne& window, const char* pageAction) {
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
    window.action(pageAction)->trigger();
    return window.pageWindowNamed("PIT36a");
}

int pageLoads(const TFormOkno_glowne& window) {
    int loads = 0;
    for (const PageWindow* page : window.pageWindows())
        loads += page->loads();
    return loads;
}

// Edits `field` of the declaration's page again and again, typing the two texts in turn; the
// set must then hold `expected` (of the last text typed) under `checkedKey`.
void commitCycles(benchmark::State& state, const char* pageAction, const char* field,
                  const QString (&texts)[2], const char* checkedKey,
                  const std::string (&expected)[2]) {
    TempFolder program;
    ProgramFolder = program.path();
    CreateSaveFolder(SaveFolder());
    TFormOkno_glowne window;
    PageWindow* page = startWithJointPit36(window) ? openForms(window, pageAction) : nullptr;
    if (!page || window.pageWindows().size() != std::ssize(kFormActions)) {
        state.SkipWithError("the set and its forms did not open");
        return;
    }
    TKVBEditField* edited = page->findField(field);
    int last = 0;
    const int loadsBefore = pageLoads(window);
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::processEvents(); // what the last cycle left for the event loop: painting
        page->clickField(edited);
        last = 1 - last;
        page->editor()->setText(texts[last]);
        state.ResumeTiming();
        QTest::keyClick(page->editor(), Qt::Key_Return);
    }
    state.counters["pages_reloaded"] =
        benchmark::Counter(pageLoads(window) - loadsBefore, benchmark::Counter::kAvgIterations);
    if (Store::instance().readKey(DataSetPath(), "PIT36a", checkedKey, "") != expected[last])
        state.SkipWithError("the edit was not committed and recomputed");
    RestoreDefaultDialogPresenter();
}

// An income on page b: the form is computed again.
void BM_CommitCycle(benchmark::State& state) {
    commitCycles(state, "Action_b", "p39", {"1000", "1001"}, "P41", {"1000,00", "1001,00"});
}
BENCHMARK(BM_CommitCycle)->Unit(benchmark::kMillisecond);

// The tax office on page a, which carries the identification into every other form.
void BM_CommitCycleFirstPage(benchmark::State& state) {
    commitCycles(state, "Action_a", "p7", {"US KRAKÓW", "US TARNÓW"}, "P7",
                 {"US KRAKÓW", "US TARNÓW"});
}
BENCHMARK(BM_CommitCycleFirstPage)->Unit(benchmark::kMillisecond);

} // namespace
