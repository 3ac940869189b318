#pragma once

#include <QWidget>

class TKVBEditField;
class TKVBForm;

// The drawn sheet of a page: the form's bands painted by the engine, the value fields hit by
// the mouse. A click on a field is reported; the field under the mouse shows its cursor and,
// when it takes clicks, its tool tip.
class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(TKVBForm& form, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    TKVBEditField* fieldAt(const QPoint& point) const;

signals:
    void fieldClicked(TKVBEditField* field);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The field under the tool tip shows aqua until the mouse leaves it.
    void highlight(TKVBEditField* field);

    TKVBForm& form_;
    TKVBEditField* highlighted_ = nullptr;
};
