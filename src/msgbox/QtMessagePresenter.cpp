#include "msgbox/QtMessagePresenter.h"

#include "msgbox/MessageDialog.h"

#include <QApplication>
#include <QPointer>

namespace {

int runDialog(const QString& caption, const QString& text, QMessageBox::Icon icon,
              const QStringList& buttons, int defaultButton = 1) {
    // On the heap: the parent window may go away while the box runs its own event loop.
    QPointer<MessageDialog> dialog =
        new MessageDialog(caption, text, icon, buttons, QApplication::activeWindow());
    dialog->setDefaultPosition(defaultButton);
    const int answer = dialog->run();
    delete dialog.data();
    return answer;
}

QMessageBox::Icon iconForKind(const QString& kind) {
    if (kind == QLatin1String("!"))
        return QMessageBox::Warning;
    if (kind == QLatin1String("i"))
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

} // namespace

void QtMessagePresenter::showInfo(const QString& caption, const QString& text, const QString& kind,
                                  int /*option*/) {
    runDialog(caption, text, iconForKind(kind), {QStringLiteral("OK")});
}

int QtMessagePresenter::showChoose(const QString& caption, const QString& text,
                                   const QString& button1, const QString& button2,
                                   const QString& button3, int defaultButton) {
    return runDialog(caption, text, QMessageBox::Question, {button1, button2, button3},
                     defaultButton);
}
