#include "msgbox/VelunorApplication.h"

#include "msgbox/ProgramNotices.h"

TKVBMessage* VelunorApplication::s_exceptionHandler = nullptr;

VelunorApplication::VelunorApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool VelunorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        TKVBMessage* handler = s_exceptionHandler ? s_exceptionHandler : &ProgramNotices();
        handler->handleException(std::current_exception());
        return true;
    }
}

void VelunorApplication::setExceptionHandler(TKVBMessage* handler) {
    s_exceptionHandler = handler;
}

TKVBMessage* VelunorApplication::exceptionHandler() {
    return s_exceptionHandler;
}
