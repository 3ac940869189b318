#include "simulator/CalculatorEdit.h"

#include "fields/FieldCommit.h"
#include "fields/FieldHelpers.h"
#include "msgbox/ApplicationErrors.h"
#include "msgbox/ProgramNotices.h"
#include "simulator/CalculatorPopup.h"
#include "text/NumberText.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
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
    // Only digits and one comma can be typed; what else the amount must be is checked when the
    // edit is left, so that nothing typed is dropped without a word.
    edit_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,20}(,\\d{0,20})?")), edit_));
    edit_->installEventFilter(this);
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(QStringLiteral("Kalkulator"));
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &CalculatorEdit::valueChanged);
    connect(edit_, &QLineEdit::returnPressed, this, &CalculatorEdit::refuseIfWrong);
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

QString CalculatorEdit::refusal() const {
    const std::string typed = edit_->text().trimmed().toStdString();
    return typed.empty() ? QString()
                         : QString::fromStdString(RefusedNumber(FieldKind::Amount, typed));
}

// Leaving the edit by Tab or a click: the check comes once the focus has moved, outside the
// focus change itself.
bool CalculatorEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &CalculatorEdit::refuseIfWrong);
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorEdit::refuseIfWrong() {
    const QString why = refusal();
    if (why.isEmpty() || refusing_)
        return;
    refusing_ = true;
    ProgramNotices().handleException(ConvertError(why.toStdString()));
    edit_->setFocus();
    refusing_ = false;
}

void CalculatorEdit::showCalculator() {
    auto* popup = new CalculatorPopup(edit_->text(), this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &CalculatorPopup::accepted, this, [this](const QString& value) {
        // The result as it is, never rounded or dropped: one the edit cannot take is refused.
        const long double number = TextToNumber(value.toStdString(), 0);
        setText(number == 0 ? QString() : QString::fromStdString(FormatGeneral(number)));
        edit_->setFocus();
        QTimer::singleShot(0, this, &CalculatorEdit::refuseIfWrong);
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}
