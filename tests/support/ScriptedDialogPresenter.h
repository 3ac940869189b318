#pragma once

#include "msgbox/DialogPresenter.h"

#include <QList>
#include <QStringList>

// Records every notice and question and answers questions from a queue, for tests:
//     auto& boxes = ScriptedDialogPresenter::install();
//     boxes.answers = {1};
//     ... code that calls ChoiceBox ...
//     QCOMPARE(boxes.calls.size(), 1);
class ScriptedDialogPresenter : public DialogPresenter {
public:
    struct Call {
        enum Operation { Info, Choose };
        Operation operation = Info;
        QString caption;
        QString text;
        QString kind;          // Info only
        int option = 0;        // Info only
        QStringList buttons;   // Choose only: the three captions as given
        int defaultButton = 0; // Choose only
    };

    // Makes a new one the process-wide presenter; it lives until the next SetDialogPresenter
    // or RestoreDefaultDialogPresenter.
    static ScriptedDialogPresenter& install();

    void showInfo(const QString& caption, const QString& text, const QString& kind,
                  int option) override;
    // Takes the next queued answer; -1 (closed without a button) when none is left.
    int showChoose(const QString& caption, const QString& text, const QString& button1,
                   const QString& button2, const QString& button3, int defaultButton) override;

    QList<Call> calls;
    QList<int> answers;
};
