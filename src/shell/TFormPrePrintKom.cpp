#include "shell/TFormPrePrintKom.h"

#include "shell/MarkupHtml.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TFormPrePrintKom::TFormPrePrintKom(const QString& markup, Mode mode, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrePrintKom"));
    setWindowTitle(QStringLiteral("Komunikaty zbiorcze"));
    resize(742, 204);

    label_ = new QLabel(MarkupToHtml(markup, false));
    label_->setObjectName(QStringLiteral("LinkLabel"));
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setMargin(10);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    label_->setFont(font);
    label_->setStyleSheet(QStringLiteral("QLabel { color: black; background: white; }"));
    auto* area = new QScrollArea(this);
    area->setWidget(label_);
    area->setWidgetResizable(true);
    area->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));

    auto* print = new QPushButton(QStringLiteral("&Drukuj zeznanie"), this);
    print->setObjectName(QStringLiteral("btnDrukuj"));
    auto* close = new QPushButton(
        mode == Mode::Printing ? QStringLiteral("&Anuluj") : QStringLiteral("&Ok"), this);
    close->setObjectName(QStringLiteral("btnZamknij"));
    print->setVisible(mode == Mode::Printing);
    // Enter closes the messages of a check; before printing it prints.
    (mode == Mode::Printing ? print : close)->setDefault(true);
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(print);
    footer->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area, 1);
    layout->addLayout(footer);
}
