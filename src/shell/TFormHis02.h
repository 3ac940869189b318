#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QListWidget;

// "Velunor - Lista zapisanych dokumentów": the saved instances of an attachment, one line each,
// to open one or all of them.
class TFormHis02 : public QDialog {
    Q_OBJECT
public:
    using OpenInstance = std::function<void(const QString& section)>;

    explicit TFormHis02(QWidget* parent = nullptr);

    // Fills the list: for each instance section, its line.
    void setInstances(const QStringList& sections, const QStringList& lines, OpenInstance open);
    QListWidget* list() const { return lb1_; }

private:
    void openSelected();
    void openAll();

    QListWidget* lb1_;
    QStringList sections_;
    OpenInstance open_;
};
