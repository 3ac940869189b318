#pragma once

#include <QDialog>
#include <QImage>

class QPushButton;

// The splash: the artwork fades in from black, then four buttons appear. Closed by running the
// program (SplashResult 1), by starting the updater (2, the program then ends) or otherwise (0).
class TSplashScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFadeSteps = 17;

    explicit TSplashScreen(QWidget* parent = nullptr);

    int splashResult() const { return splashResult_; }
    const QImage& canvas() const { return canvas_; }
    const QImage& artwork() const { return artwork_; }

signals:
    void fadeStepShown(int step);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void fadeIn();
    QPushButton* addButton(const char* name, const QString& caption, const QRect& place);
    QString pictureAreaAddress(const QPoint& point) const;

    QImage artwork_;
    QImage canvas_;
    QList<QPushButton*> buttons_;
    int splashResult_ = 0;
    bool faded_ = false;
};
