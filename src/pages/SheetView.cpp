#include "pages/SheetView.h"

#include "formengine/FormPainter.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "pages/FieldCaptions.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QSize sheetSize(const TKVBForm& form) {
    QSize size;
    for (const TKVBBand* band : form.ComponentsOf<TKVBBand>())
        size = size.expandedTo(QSize(band->Left + band->Width, band->Top + band->Height));
    return size;
}

Qt::CursorShape cursorOf(const TKVBEditField& field) {
    if (field.Cursor == crHandPoint)
        return Qt::PointingHandCursor;
    return field.Cursor == crDefault ? Qt::ArrowCursor : Qt::ForbiddenCursor;
}

} // namespace

SheetView::SheetView(TKVBForm& form, QWidget* parent)
    : QWidget(parent)
    , form_(form)
    , boxes_(form) {
    setObjectName(QStringLiteral("Sheet"));
    // The page window gives the sheet the focus; neither a click (which leaves the focus with
    // the editor) nor the editor's own Tab takes it there.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setFixedSize(sizeHint());
}

QSize SheetView::sizeHint() const {
    return sheetSize(form_);
}

TKVBEditField* SheetView::fieldAt(const QPoint& point) const {
    if (auto* field = dynamic_cast<TKVBEditField*>(form_.ControlAt(point.x(), point.y())))
        return field;
    return boxes_.fieldAt(point.x(), point.y());
}

const std::pair<QString, QString>& SheetView::names(const TKVBEditField* field) const {
    auto [it, added] = names_.try_emplace(field);
    if (added) {
        const FieldNames names = FieldCaption(form_, *field);
        it->second = {QString::fromStdString(names.name),
                      QString::fromStdString(names.description)};
    }
    return it->second;
}

QString SheetView::caption(const TKVBEditField* field) const {
    return names(field).first;
}

QString SheetView::description(const TKVBEditField* field) const {
    return names(field).second;
}

void SheetView::setFocusedField(TKVBEditField* field) {
    if (field == focused_)
        return;
    focused_ = field;
    update();
    if (field && hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(QAccessible::queryAccessibleInterface(this)->indexOfChild(
            QAccessible::queryAccessibleInterface(this)->focusChild()));
        QAccessible::updateAccessibility(&event);
    }
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintForm(painter, form_);
    if (focused_ && hasFocus()) {
        const SheetRect r = focused_->SheetBounds();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.left - 3, r.top - 3, r.width + 5, r.height + 5);
    }
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        emit spacePressed();
    else
        QWidget::keyPressEvent(event);
}

void SheetView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SheetView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (TKVBEditField* field = fieldAt(event->position().toPoint()))
        emit fieldClicked(field);
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    TKVBEditField* field = fieldAt(event->position().toPoint());
    setCursor(field ? cursorOf(*field) : Qt::ArrowCursor);
    if (field != highlighted_)
        highlight(nullptr);
}

void SheetView::leaveEvent(QEvent* event) {
    highlight(nullptr);
    QWidget::leaveEvent(event);
}

void SheetView::highlight(TKVBEditField* field) {
    if (highlighted_) {
        highlighted_->Color = clWhite;
        highlighted_->Transparent = true;
    }
    highlighted_ = field;
    if (field) {
        field->Color = clAqua; // red 0, green 255, blue 255
        field->Transparent = false;
    }
    update();
}

namespace {

// A field's tool tip stays 30 seconds, as long as the program's hints do.
constexpr int kToolTipShown = 30000;

} // namespace

bool SheetView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            emit tabPressed(key->key() == Qt::Key_Backtab ||
                            (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    TKVBEditField* field = fieldAt(help->pos());
    if (field && field->isClickable() && !field->Hint.empty()) {
        highlight(field);
        QToolTip::showText(help->globalPos(), QString::fromStdString(field->Hint), this, {},
                           kToolTipShown);
    } else {
        highlight(nullptr);
        QToolTip::hideText();
    }
    return true;
}
