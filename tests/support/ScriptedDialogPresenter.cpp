#include "ScriptedDialogPresenter.h"

ScriptedDialogPresenter& ScriptedDialogPresenter::install() {
    auto presenter = std::make_unique<ScriptedDialogPresenter>();
    ScriptedDialogPresenter& installed = *presenter;
    SetDialogPresenter(std::move(presenter));
    return installed;
}

void ScriptedDialogPresenter::showInfo(const QString& caption, const QString& text,
                                       const QString& kind, int option) {
    calls.append({Call::Info, caption, text, kind, option, {}});
}

int ScriptedDialogPresenter::showChoose(const QString& caption, const QString& text,
                                        const QString& button1, const QString& button2,
                                        const QString& button3, int defaultButton) {
    calls.append(
        {Call::Choose, caption, text, {}, 0, {button1, button2, button3}, defaultButton});
    return answers.isEmpty() ? -1 : answers.takeFirst();
}
