#pragma once

#include "updater/HttpClient.h"
#include "updater/TNetGet.h"
#include "updater/UpdateSettings.h"
#include "updater/UpdateView.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The update wizard: 0 welcome, 1 the choice between a check and an update, 2 the work with
// its message log and progress bar. Closing asks whether to start velmain again.
class TWizardForm : public QWidget, public UpdateView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 495;
    static constexpr int kClientHeight = 358;

    // checkAtOnce: the window, once shown, goes on to a check by itself.
    TWizardForm(std::string programFolder, UpdateSettings settings, bool checkAtOnce,
                QWidget* parent = nullptr);

    void clearLog() override;
    void log(const std::string& message) override;
    void setHeader(const std::string& header) override;
    void setDescription(const std::string& description) override;
    void showFinished() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createWelcomePage();
    QWidget* createChoicePage();
    QWidget* createWorkPage();
    QWidget* createHeaderPanel();
    QWidget* createButtonRow();
    void showPage(int page, bool check = false);
    void setButtons(const QString& check, const QString& back, const QString& next,
                    const QString& cancel);
    void startRequest(bool check);
    void transferProgress(qint64 total, qint64 received, bool fileTransfer);
    void cancelClick();
    void openWebSite();
    void askToStartVelmain();

    std::string folder_;
    UpdateSettings settings_;
    bool checkAtOnce_;
    HttpClient* client_;
    TNetGet netGet_;
    int page_ = 0;
    int dots_ = 1;
    bool running_ = false;
    bool closeAsked_ = false;

    QWidget* headerPanel_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* description_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QListWidget* log_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* logo_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
