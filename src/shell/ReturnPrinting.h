#pragma once

#include "printing/PrintCopies.h"

#include <QObject>
#include <QPointer>

class ReturnSession;
class QWidget;

// "&Drukuj...": the question whether to check the whole return, the collective messages, the
// choice of the forms, their printable copies and the print preview.
class ReturnPrinting : public QObject {
    Q_OBJECT
public:
    ReturnPrinting(QWidget* window, ReturnSession& session);
    ~ReturnPrinting() override;

    void print();

private:
    QWidget* window_;
    ReturnSession& session_;
    QPointer<QWidget> preview_;
    // The printable copies the preview shows, kept until the next print.
    PrintCopies printCopies_;
};
