// From the creation of the main window, its toolbar window and the start dialog to the dialog
// on screen with twenty saved sets listed (the splash waits for the user and is not counted).
#include "TempFolder.h"
#include "session/ProgramState.h"
#include "shell/TFormHis.h"
#include "shell/TFormOkno_glowne.h"
#include "store/SetFiles.h"

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

void BM_StartupToStartDialog(benchmark::State& state) {
    TempFolder program;
    ProgramFolder = program.path();
    CreateSaveFolder(SaveFolder());
    for (int n = 1; n <= 20; ++n)
        WriteBytes(SaveFolder() + SetFileName(n), "[MAIN]\r\nPIT=PIT37\r\n[PIT37a]\r\nP9=KOWALSKI"
                                                  "\r\nP10=JAN\r\n");
    for (auto _ : state) {
        TFormOkno_glowne window;
        window.startDialog()->show();
        while (!window.startDialog()->windowHandle()->isExposed())
            QApplication::processEvents();
        state.PauseTiming();
        window.startDialog()->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToStartDialog)->Unit(benchmark::kMillisecond);

} // namespace
