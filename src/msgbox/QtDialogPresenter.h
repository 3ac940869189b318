#pragma once

#include "msgbox/DialogPresenter.h"

// Shows notices and questions as modal Qt message boxes over the active window.
class QtDialogPresenter : public DialogPresenter {
public:
    void showInfo(const QString& caption, const QString& text, const QString& kind,
                  int option) override;
    int showChoose(const QString& caption, const QString& text, const QString& button1,
                   const QString& button2, const QString& button3, int defaultButton) override;
};
