#include "simulator/CalculatorPopup.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kKeys[5][4] = {{"7", "8", "9", "/"},
                                 {"4", "5", "6", "*"},
                                 {"1", "2", "3", "-"},
                                 {"0", ",", "=", "+"},
                                 {"C", "", "", "OK"}};

} // namespace

CalculatorPopup::CalculatorPopup(const QString& start, QWidget* parent)
    : QFrame(parent, Qt::Popup) {
    setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(this);
    display_ = new QLineEdit(start.isEmpty() ? QStringLiteral("0") : start, this);
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    grid->addWidget(display_, 0, 0, 1, 4);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            const QString key = QString::fromLatin1(kKeys[row][column]);
            if (key.isEmpty())
                continue;
            auto* button = new QPushButton(key, this);
            button->setObjectName(QStringLiteral("key") + key);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(button, row + 1, column);
        }
    accumulator_ = TextToNumber(display_->text().toStdString(), 0);
}

void CalculatorPopup::showValue(long double value) {
    display_->setText(QString::fromStdString(FormatGeneral(value)));
}

void CalculatorPopup::applyPending() {
    const long double operand = TextToNumber(display_->text().toStdString(), 0);
    if (pending_ == "+")
        accumulator_ += operand;
    else if (pending_ == "-")
        accumulator_ -= operand;
    else if (pending_ == "*")
        accumulator_ *= operand;
    else if (pending_ == "/")
        accumulator_ = operand == 0 ? 0 : accumulator_ / operand; // no infinity on screen
    else
        accumulator_ = operand;
    showValue(accumulator_);
}

void CalculatorPopup::press(const QString& key) {
    if (key == "OK") {
        applyPending();
        emit accepted(display_->text());
        close();
    } else if (key == "C") {
        accumulator_ = 0;
        pending_.clear();
        fresh_ = true;
        display_->setText(QStringLiteral("0"));
    } else if (key == "=" || QStringLiteral("+-*/").contains(key)) {
        applyPending();
        pending_ = key == "=" ? QString() : key;
        fresh_ = true;
    } else if (key != "," || !display_->text().contains(',') || fresh_) {
        const QString before = fresh_ ? QString() : display_->text();
        display_->setText(before == "0" && key != "," ? key : before + key);
        fresh_ = false;
    }
}
