#include "pages/SheetView.h"

#include "formengine/FormPainter.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"

#include <QHelpEvent>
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
    , form_(form) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    setFixedSize(sizeHint());
}

QSize SheetView::sizeHint() const {
    return sheetSize(form_);
}

TKVBEditField* SheetView::fieldAt(const QPoint& point) const {
    return dynamic_cast<TKVBEditField*>(form_.ControlAt(point.x(), point.y()));
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintForm(painter, form_);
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
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    TKVBEditField* field = fieldAt(help->pos());
    if (field && field->ShowHint && !field->Hint.empty()) {
        highlight(field);
        QToolTip::showText(help->globalPos(), QString::fromStdString(field->Hint), this, {},
                           kToolTipShown);
    } else {
        highlight(nullptr);
        QToolTip::hideText();
    }
    return true;
}
