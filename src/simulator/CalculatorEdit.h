#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A numeric edit with a drop-down calculator whose result can be taken into the edit.
// Empty reads as 0; the text keeps the decimals the user typed, and only those. An amount the
// edit cannot take (more than two decimals, too large, below zero from the calculator) is
// refused with a message when the edit is left, and the focus stays in it.
class CalculatorEdit : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorEdit(QWidget* parent = nullptr);

    long double value() const;
    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* dropDownButton() const { return button_; }
    // Why the text is no amount the edit takes, in Polish; empty when it is one.
    QString refusal() const;

signals:
    void valueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCalculator();
    void refuseIfWrong();

    QLineEdit* edit_;
    QToolButton* button_;
    bool refusing_ = false;
};
