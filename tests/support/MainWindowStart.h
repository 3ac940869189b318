#pragma once

#include "WindowDriving.h"
#include "session/ProgramState.h"
#include "shell/TFormOkno_glowne.h"
#include "store/Store.h"

#include <memory>
#include <string>

// A value of the open set as the file holds it; "(brak)" when it holds none.
inline std::string SetValue(const char* section, const char* name) {
    return Store::instance().readKey(DataSetPath(), section, name, "(brak)");
}

// Shows a new main window and creates a new set in its start dialog, as a person does: the kind
// (rbPit37 ...) and the way of taxation (rb6a ..., or none) clicked, then OK. The window is
// active afterwards.
inline void StartWithNewSet(std::unique_ptr<TFormOkno_glowne>& window, const char* kind,
                            const char* taxation) {
    window = std::make_unique<TFormOkno_glowne>();
    OnNextModal([kind, taxation](QWidget* dialog) {
        Click(dialog, kind);
        if (taxation)
            Click(dialog, taxation);
        Click(dialog, "btnOK");
    });
    window->show();
    QTRY_VERIFY(!CurrentSetFile.empty());
    QTRY_VERIFY(!window->constructing());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}
