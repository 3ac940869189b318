#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A numeric edit with a drop-down calculator whose result can be taken into the edit.
// Empty reads as 0; the text keeps the decimals the user typed, and only those.
class CalculatorEdit : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorEdit(QWidget* parent = nullptr);

    long double value() const;
    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* dropDownButton() const { return button_; }

signals:
    void valueChanged();

private:
    void showCalculator();

    QLineEdit* edit_;
    QToolButton* button_;
};
