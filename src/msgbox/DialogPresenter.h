#pragma once

#include <QString>

#include <memory>

// Draws the program's notices and questions. The default one shows Qt message boxes;
// tests install a scripted one.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;

    // kind: "!" error, "i" information. option: 10 for input-error notices, 0 otherwise.
    virtual void showInfo(const QString& caption, const QString& text, const QString& kind,
                          int option) = 0;
    // Shows a button for each non-empty caption; returns 1, 2 or 3 for the button chosen (its
    // position in the arguments) or -1 when the box is closed without choosing one.
    // Enter chooses the default button.
    virtual int showChoose(const QString& caption, const QString& text, const QString& button1,
                           const QString& button2, const QString& button3, int defaultButton) = 0;
};

// The presenter used by every TKVBMessage of the process. A null presenter restores the default.
void SetDialogPresenter(std::unique_ptr<DialogPresenter> presenter);
void RestoreDefaultDialogPresenter();
DialogPresenter& CurrentDialogPresenter();
