#pragma once

#include <QSplitter>

// The splitter between the workspace and the messages panel. A click on its handle (without
// dragging) brings a collapsed or squeezed panel back to the height it last had, 50 pixels at
// least.
class PanelSplitter : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kRestoreHeight = 50;

    PanelSplitter(QWidget* workspace, QWidget* panel, QWidget* parent = nullptr);

    int panelHeight() const { return sizes().value(1); }
    void setPanelHeight(int height);
    void restorePanel();

protected:
    QSplitterHandle* createHandle() override;

private:
    int restoreHeight_ = kRestoreHeight;
};
