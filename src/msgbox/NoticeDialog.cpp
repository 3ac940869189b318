#include "msgbox/NoticeDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <QPushButton>
#include <algorithm>

NoticeDialog::NoticeDialog(const QString& caption, const QString& text, QMessageBox::Icon icon,
                           const QStringList& buttonCaptions, QWidget* parent)
    : QMessageBox(parent) {
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(displayText(text));
    keepLines();
    setIcon(icon);
    for (const QString& buttonCaption : buttonCaptions) {
        QPushButton* button = nullptr;
        if (!buttonCaption.isEmpty()) {
            // One role for all keeps the buttons in the order given.
            button = addButton(buttonCaption, QMessageBox::ActionRole);
            if (!defaultButton())
                setDefaultButton(button);
        }
        buttons_.append(button);
    }
}

// A text laid out in lines (the question before PIT/Z) keeps them: the box is made as wide as
// its longest line, up to most of the screen, instead of wrapping every line again.
void NoticeDialog::keepLines() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !text().contains(QLatin1Char('\n')))
        return;
    int longest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    const int widest = screen() ? screen()->availableGeometry().width() * 3 / 4 : 800;
    label->setMinimumWidth(std::min(longest + 2, widest));
}

void NoticeDialog::setDefaultPosition(int position) {
    if (position >= 1 && position <= buttons_.size())
        if (auto* button = qobject_cast<QPushButton*>(buttons_[position - 1]))
            setDefaultButton(button);
}

int NoticeDialog::run() {
    exec();
    const qsizetype index = buttons_.indexOf(clickedButton());
    return clickedButton() && index >= 0 ? int(index) + 1 : -1;
}

QString NoticeDialog::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void NoticeDialog::keyPressEvent(QKeyEvent* event) {
    // QMessageBox would click its escape button here (its only button, or none at all).
    if (event->matches(QKeySequence::Cancel)) {
        reject();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void NoticeDialog::closeEvent(QCloseEvent* event) {
    // QMessageBox refuses to close without an escape button; a plain dialog rejects.
    QDialog::closeEvent(event);
}
