#pragma once

#include "printing/PageReport.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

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
    static std::string ValuesTooLongText();

    QWidget* window_;
    ReturnSession& session_;
    QPointer<QWidget> preview_;
    // The printable copies the preview shows, kept until the next print.
    std::vector<PageReport> printList_;
};
