#pragma once

#include <QWidget>

class CalculatorEdit;
class QAbstractButton;
class QKeyEvent;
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

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void recalculate();
    void closeWindow();
    QAbstractButton* buttonForMnemonic(const QKeyEvent* key) const;
    CalculatorEdit* addInput(QGridLayout* grid, const QString& name, const QString& caption,
                             int row, int column);
    QLabel* addResult(QGridLayout* grid, const QString& name, const QString& caption, int row,
                      int column);

    QAction* recalculateAction_;
    QAction* action2_;
};
