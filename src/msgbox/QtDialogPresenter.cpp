#include "msgbox/QtDialogPresenter.h"

#include "msgbox/NoticeDialog.h"

#include <QApplication>
#include <QPointer>

namespace {

// A visible window kept above the others (the print preview), or none.
QWidget* WindowOnTop() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    return nullptr;
}

// A notice stands over the active window, or over a window kept above the others when no window
// is active (a dialog just closed).
QWidget* NoticeParent() {
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : WindowOnTop();
}

int runDialog(const QString& caption, const QString& text, QMessageBox::Icon icon,
              const QStringList& buttons, int defaultButton = 1) {
    // On the heap: the parent window may go away while the box runs its own event loop.
    QPointer<NoticeDialog> dialog = new NoticeDialog(caption, text, icon, buttons, NoticeParent());
    // While a window is kept above the others (the print preview), so is every notice: it never
    // opens hidden under the preview.
    if (WindowOnTop())
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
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

void QtDialogPresenter::showInfo(const QString& caption, const QString& text, const QString& kind,
                                 int /*option*/) {
    runDialog(caption, text, iconForKind(kind), {QStringLiteral("OK")});
}

int QtDialogPresenter::showChoose(const QString& caption, const QString& text,
                                  const QString& button1, const QString& button2,
                                  const QString& button3, int defaultButton) {
    return runDialog(caption, text, QMessageBox::Question, {button1, button2, button3},
                     defaultButton);
}
