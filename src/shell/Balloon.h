#pragma once

#include <QFrame>
#include <functional>

class QLabel;

// The balloon of a marker: a title with an error icon, a text and a close button, pointing at
// the marker, gone after ten seconds. A click on its text runs the action it was given. It is
// a tip window of its own, always whole on the screen, never cut by the page window's edge.
class Balloon : public QFrame {
    Q_OBJECT
public:
    static constexpr int kVisibleMs = 10000;

    explicit Balloon(QWidget* parent);

    void showAt(const QPoint& anchor, const QString& title, const QString& text,
                std::function<void()> clicked = {});
    QString title() const;
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* title_;
    QLabel* text_;
    std::function<void()> clicked_;
    QTimer* timer_;
};
