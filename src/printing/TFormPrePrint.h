#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;

// "Wybierz formularze": the forms to print, those of the set ticked at first.
class TFormPrePrint : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrePrint(QWidget* parent = nullptr);

    QCheckBox* box(const QString& caption) const;
    // The captions of the ticked boxes.
    std::vector<std::string> tickedBoxes() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QCheckBox*> boxes_;
};
