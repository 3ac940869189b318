#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>

// A message box with buttons given by caption, in the given order; an empty caption gives no
// button. Escape and the close box end it without an answer, whatever its buttons.
class NoticeDialog : public QMessageBox {
    Q_OBJECT
public:
    NoticeDialog(const QString& caption, const QString& text, QMessageBox::Icon icon,
                 const QStringList& buttonCaptions, QWidget* parent = nullptr);

    // Runs the box modally; returns the chosen button's position in buttonCaptions (from 1),
    // or -1 when it was closed without one.
    int run();
    // The button Enter chooses, by its position in buttonCaptions (from 1).
    void setDefaultPosition(int position);

    // Texts come with CR LF or LF CR line ends; the box wants plain LF.
    static QString displayText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void keepLines();

    QList<QAbstractButton*> buttons_; // by position in buttonCaptions, null for no button
};
