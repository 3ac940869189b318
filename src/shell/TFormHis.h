#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

// "Witamy w programie Velunor 2006": creates a new data set of a chosen kind, or opens or
// deletes a saved one. Accepted when a set was created or another one opened; closed without a
// set in force, it asks for the program to end.
class TFormHis : public QDialog {
    Q_OBJECT
public:
    explicit TFormHis(QWidget* parent = nullptr);

    QListWidget* savedSets() const { return lb1_; }
    // The numbers of the listed sets, item i of the list being set i.
    const QList<int>& listedNumbers() const { return numbers_; }

signals:
    void terminationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildNewSetGroup();
    QWidget* buildOpenGroup();
    void rebuildList();
    void updatePanel();
    void ok();
    void openSelected();
    void createSet();
    void removeSelected();

    QList<QRadioButton*> kinds_;    // rbPit28 ... rbPit40
    QList<QRadioButton*> taxation_; // rb6a ... rb6d
    QRadioButton* rbOpen_;
    QWidget* panel1_;
    QListWidget* lb1_;
    QLabel* skipped_; // the set names that are no set files, when there are any
    QPushButton* remove_;
    QList<int> numbers_;
};
