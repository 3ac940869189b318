#pragma once

#include <QWidget>

class CalculatorEdit;
class QAction;
class QGridLayout;
class QLabel;

// "Razem czy osobno": six inputs, recomputed on every change.
class TFormRazemOsobno : public QWidget {
    Q_OBJECT
public:
    explicit TFormRazemOsobno(QWidget* parent = nullptr);

    CalculatorEdit* input(const QString& name) const;
    QLabel* result(const QString& name) const;

private:
    void recalculate();
    CalculatorEdit* addInput(QGridLayout* grid, const QString& name, const QString& caption,
                             int row, int column);
    QLabel* addResult(QGridLayout* grid, const QString& name, const QString& caption, int row,
                      int column);

    QAction* recalculateAction_;
    QAction* action2_;
};
