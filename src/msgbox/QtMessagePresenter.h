#pragma once

#include "msgbox/MessagePresenter.h"

// Shows notices and questions as modal Qt message boxes over the active window.
class QtMessagePresenter : public MessagePresenter {
public:
    void showInfo(const QString& caption, const QString& text, const QString& kind,
                  int option) override;
    int showChoose(const QString& caption, const QString& text, const QString& button1,
                   const QString& button2, const QString& button3, int defaultButton) override;
};
