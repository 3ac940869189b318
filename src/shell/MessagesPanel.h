#pragma once

#include <QScrollArea>

class QLabel;

// The messages panel at the bottom of the main window: the message list as marked-up text with
// clickable links, on white, with a 10-pixel margin.
class MessagesPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit MessagesPanel(QWidget* parent = nullptr);

    void setMarkup(const QString& markup);
    const QString& markup() const { return markup_; }
    QLabel* label() const { return label_; }

signals:
    void linkClicked(const QString& target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
    QString markup_;
};
