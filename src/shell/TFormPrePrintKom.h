#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Komunikaty zbiorcze": the messages of the whole return. In printing mode "&Drukuj zeznanie"
// goes on to print and "&Anuluj" stops; in checking mode only "&Ok" closes it.
class TFormPrePrintKom : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Printing, Checking };

    TFormPrePrintKom(const QString& markup, Mode mode, QWidget* parent = nullptr);

    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};
