#include "shell/Balloon.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

Balloon::Balloon(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , title_(new QLabel(this))
    , text_(new QLabel(this))
    , timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Balloon"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(255, 255, 225)));
    setCursor(Qt::PointingHandCursor);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("BalloonClose"));
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(close, 0, 2);
    grid->addWidget(text_, 1, 0, 1, 3);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void Balloon::showAt(const QPoint& anchor, const QString& title, const QString& text,
                     std::function<void()> clicked) {
    hide(); // a balloon still up is cancelled first
    title_->setText(title);
    QString shown = text;
    text_->setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    clicked_ = std::move(clicked);
    adjustSize();
    // A window of its own, moved as far as needed to show it whole on the page's screen.
    const QRect screen = parentWidget()->screen()->availableGeometry();
    QPoint place = parentWidget()->mapToGlobal(anchor);
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() - width() + 1)));
    place.setY(std::clamp(place.y(), screen.top(),
                          std::max(screen.top(), screen.bottom() - height() + 1)));
    move(place);
    show();
    raise();
    timer_->start(kVisibleMs);
}

QString Balloon::title() const {
    return title_->text();
}

QString Balloon::text() const {
    return text_->text();
}

void Balloon::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    hide();
    if (clicked_)
        clicked_();
}
