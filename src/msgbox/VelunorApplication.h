#pragma once

#include <QApplication>

class TKVBMessage;

// The application object of velmain: exceptions that escape an event handler are shown by the
// installed TKVBMessage, and the program carries on.
class VelunorApplication : public QApplication {
    Q_OBJECT
public:
    VelunorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Set by each TKVBMessage as it is created. Without one, the program-wide TKVBMessage
    // handles the exception.
    static void setExceptionHandler(TKVBMessage* handler);
    static TKVBMessage* exceptionHandler();

private:
    static TKVBMessage* s_exceptionHandler;
};
