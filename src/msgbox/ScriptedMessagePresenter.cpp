#include "msgbox/ScriptedMessagePresenter.h"

ScriptedMessagePresenter& ScriptedMessagePresenter::install() {
    auto presenter = std::make_unique<ScriptedMessagePresenter>();
    ScriptedMessagePresenter& installed = *presenter;
    SetMessagePresenter(std::move(presenter));
    return installed;
}

void ScriptedMessagePresenter::showInfo(const QString& caption, const QString& text,
                                        const QString& kind, int option) {
    calls.append({Call::Info, caption, text, kind, option, {}});
}

int ScriptedMessagePresenter::showChoose(const QString& caption, const QString& text,
                                         const QString& button1, const QString& button2,
                                         const QString& button3, int defaultButton) {
    calls.append({Call::Choose, caption, text, {}, 0, {button1, button2, button3}, defaultButton});
    return answers.isEmpty() ? -1 : answers.takeFirst();
}
