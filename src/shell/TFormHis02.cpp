#include "shell/TFormHis02.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormHis02::TFormHis02(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormHis02"));
    setWindowTitle(QStringLiteral("Velunor - Lista zapisanych dokumentów"));
    resize(543, 259);
    setAttribute(Qt::WA_DeleteOnClose);
    lb1_ = new QListWidget(this);
    lb1_->setObjectName(QStringLiteral("LB1"));
    auto* open = new QPushButton(QStringLiteral("&Otwórz"), this);
    open->setObjectName(QStringLiteral("btnOtworz"));
    auto* openAll = new QPushButton(QStringLiteral("&Otwórz &wszystkie"), this);
    openAll->setObjectName(QStringLiteral("btnOtworzWszystkie"));
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    close->setObjectName(QStringLiteral("btnZamknij"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {open, openAll, close})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb1_);
    layout->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &TFormHis02::openSelected);
    connect(lb1_, &QListWidget::itemDoubleClicked, this, &TFormHis02::openSelected);
    connect(openAll, &QPushButton::clicked, this, &TFormHis02::openAll);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TFormHis02::setInstances(const QStringList& sections, const QStringList& lines,
                              OpenInstance open) {
    sections_ = sections;
    open_ = std::move(open);
    lb1_->clear();
    lb1_->addItems(lines);
}

void TFormHis02::openSelected() {
    const int row = lb1_->currentRow();
    if (row >= 0 && lb1_->currentItem()->isSelected() && open_)
        open_(sections_[row]);
}

void TFormHis02::openAll() {
    if (!open_)
        return;
    for (const QString& section : sections_)
        open_(section);
}
