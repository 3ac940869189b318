#pragma once

#include "pages/FieldBoxes.h"

#include <QWidget>

#include <unordered_map>

class TKVBEditField;
class TKVBForm;

// The drawn sheet of a page: the form's bands painted by the engine, the value fields hit by
// the mouse. A click on a field (or anywhere in the box drawn around it) is reported; the field
// under the mouse shows its cursor and, when it takes clicks, its tool tip. While the sheet has
// the keyboard focus, the check box reached by Tab carries a focus mark; Tab, Shift+Tab and
// Space on it are reported.
class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(TKVBForm& form, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    TKVBEditField* fieldAt(const QPoint& point) const;
    TKVBForm& form() const { return form_; }
    // The field's caption as the sheet shows it ("9. Nazwisko"), for assistive technology.
    QString caption(const TKVBEditField* field) const;
    // The row of a grid's box named by its column; empty elsewhere.
    QString description(const TKVBEditField* field) const;

    // The check box that has the keyboard focus within the sheet; null for none.
    TKVBEditField* focusedField() const { return focused_; }
    void setFocusedField(TKVBEditField* field);

signals:
    void fieldClicked(TKVBEditField* field);
    void tabPressed(bool backwards);
    void spacePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The field under the tool tip shows aqua until the mouse leaves it.
    void highlight(TKVBEditField* field);

    TKVBForm& form_;
    TKVBEditField* highlighted_ = nullptr;
    TKVBEditField* focused_ = nullptr;
    FieldBoxes boxes_;
    const std::pair<QString, QString>& names(const TKVBEditField* field) const;

    mutable std::unordered_map<const TKVBEditField*, std::pair<QString, QString>> names_;
};
