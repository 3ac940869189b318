#pragma once

#include <QString>

#include <exception>

// Shows notices and questions through the current DialogPresenter, collects texts to show
// in one notice, and is the application's exception handler: creating one installs it.
class TKVBMessage {
public:
    TKVBMessage();
    ~TKVBMessage();
    TKVBMessage(const TKVBMessage&) = delete;
    TKVBMessage& operator=(const TKVBMessage&) = delete;

    void ShowInfo(const QString& caption, const QString& text, const QString& kind, int option);
    void ShowEditInfo(const QString& caption, const QString& text, const QString& kind, int option);
    int ShowChoose(const QString& caption, const QString& text, const QString& button1,
                   const QString& button2, const QString& button3, int defaultButton = 1);

    // The ALL twins show the collected text, a line feed and text, then empty the collection.
    void ShowInfoALL(const QString& caption, const QString& text, const QString& kind, int option);
    void ShowEditInfoALL(const QString& caption, const QString& text, const QString& kind,
                         int option);
    int ShowChooseALL(const QString& caption, const QString& text, const QString& button1,
                      const QString& button2, const QString& button3);

    void AddInfo(const QString& text);
    bool IsMessage() const;

    // Shows an exception that reached the application.
    void handleException(std::exception_ptr error);
    void handleException(const std::exception& error);

private:
    QString withCollected(const QString& text) const;

    QString collected_;
};
