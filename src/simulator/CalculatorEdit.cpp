#include "simulator/CalculatorEdit.h"

#include "fields/FieldHelpers.h"
#include "fields/NumberText.h"
#include "simulator/CalculatorPopup.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

CalculatorEdit::CalculatorEdit(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , button_(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit_);
    row->addWidget(button_);
    edit_->setAlignment(Qt::AlignRight);
    edit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,12}(,\\d{0,2})?")), edit_));
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(QStringLiteral("Kalkulator"));
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &CalculatorEdit::valueChanged);
    connect(button_, &QToolButton::clicked, this, &CalculatorEdit::showCalculator);
}

long double CalculatorEdit::value() const {
    return TextToNumber(edit_->text().toStdString(), 0);
}

QString CalculatorEdit::text() const {
    return edit_->text();
}

void CalculatorEdit::setText(const QString& text) {
    edit_->setText(text);
}

void CalculatorEdit::showCalculator() {
    auto* popup = new CalculatorPopup(edit_->text(), this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &CalculatorPopup::accepted, this, [this](const QString& value) {
        // Only what the edit itself would take: no minus sign, two decimals at most.
        const long double number = TextToNumber(value.toStdString(), 0);
        const long double amount = TextToNumber(FormatAmount(number), 0);
        setText(amount <= 0 ? QString() : QString::fromStdString(FormatGeneral(amount)));
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}
