#include "shell/MessagesPanel.h"

#include "shell/MarkupHtml.h"
#include "shell/MessagesAccessible.h"

#include <QLabel>
#include <QScrollBar>

MessagesPanel::MessagesPanel(QWidget* parent)
    : QScrollArea(parent)
    , label_(new QLabel) {
    InstallMessagesAccessibility();
    setObjectName(QStringLiteral("MessagesPanel"));
    label_->setObjectName(QStringLiteral("LinkLabel"));
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setMargin(10);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tab walks the links and Enter follows one, as a click does.
    label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label_->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
    setWidget(label_);
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    connect(label_, &QLabel::linkActivated, this, &MessagesPanel::linkClicked);
}

void MessagesPanel::setMarkup(const QString& markup) {
    markup_ = markup;
    label_->setText(MarkupToHtml(markup, true));
}

// A panel pulled down to a sliver shows the start of the messages.
void MessagesPanel::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (height() <= 16)
        verticalScrollBar()->setValue(0);
}
