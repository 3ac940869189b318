#pragma once

#include <QFrame>

class QLineEdit;

// The drop-down calculator: digits, the decimal comma, + - * /, "=" and "C"; "OK" hands the
// display's value to the edit. Works left to right like a pocket calculator.
class CalculatorPopup : public QFrame {
    Q_OBJECT
public:
    CalculatorPopup(const QString& start, QWidget* parent);

signals:
    void accepted(const QString& value);

private:
    void press(const QString& key);
    void applyPending();
    void showValue(long double value);

    QLineEdit* display_;
    long double accumulator_ = 0;
    QString pending_;
    bool fresh_ = true;
};
