#include "shell/PanelSplitter.h"

#include <QMouseEvent>

namespace {

const QString kHint = QStringLiteral("rozwiń listę komunikatów");

class PanelHandle : public QSplitterHandle {
public:
    explicit PanelHandle(PanelSplitter* splitter)
        : QSplitterHandle(Qt::Vertical, splitter) {
        setObjectName(QStringLiteral("MessagesSplitterHandle"));
        setToolTip(kHint);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->position().toPoint();
        QSplitterHandle::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QSplitterHandle::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton &&
            (event->position().toPoint() - pressed_).manhattanLength() < 3)
            static_cast<PanelSplitter*>(splitter())->restorePanel();
    }

private:
    QPoint pressed_;
};

} // namespace

PanelSplitter::PanelSplitter(QWidget* workspace, QWidget* panel, QWidget* parent)
    : QSplitter(Qt::Vertical, parent) {
    setObjectName(QStringLiteral("MessagesSplitter"));
    setToolTip(kHint);
    setHandleWidth(7);
    addWidget(workspace);
    panel->setMinimumHeight(16); // a sliver, as the panel was designed, not its scroll area's
    addWidget(panel);
    setStretchFactor(0, 1);
    setSizes({1000, kRestoreHeight});
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (panelHeight() > kRestoreHeight)
            restoreHeight_ = panelHeight();
    });
}

QSplitterHandle* PanelSplitter::createHandle() {
    return new PanelHandle(this);
}

void PanelSplitter::setPanelHeight(int height) {
    const int total = sizes().value(0) + sizes().value(1);
    setSizes({total - height, height});
    if (height > kRestoreHeight)
        restoreHeight_ = height;
}

void PanelSplitter::restorePanel() {
    if (panelHeight() < restoreHeight_)
        setPanelHeight(restoreHeight_);
}
