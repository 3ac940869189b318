#include "msgbox/TKVBMessage.h"

#include "msgbox/ApplicationErrors.h"
#include "msgbox/DialogPresenter.h"
#include "msgbox/VelunorApplication.h"

namespace {

const QString ErrorCaption = QStringLiteral("Informacja - Błąd");
const QString ErrorKind = QStringLiteral("!");
constexpr int InputErrorOption = 10;

} // namespace

TKVBMessage::TKVBMessage() {
    VelunorApplication::setExceptionHandler(this);
}

TKVBMessage::~TKVBMessage() {
    if (VelunorApplication::exceptionHandler() == this)
        VelunorApplication::setExceptionHandler(nullptr);
}

void TKVBMessage::ShowInfo(const QString& caption, const QString& text, const QString& kind,
                           int option) {
    CurrentDialogPresenter().showInfo(caption, text, kind, option);
}

void TKVBMessage::ShowEditInfo(const QString& caption, const QString& text, const QString& kind,
                               int option) {
    CurrentDialogPresenter().showInfo(caption, text, kind, option);
}

int TKVBMessage::ShowChoose(const QString& caption, const QString& text, const QString& button1,
                            const QString& button2, const QString& button3, int defaultButton) {
    return CurrentDialogPresenter().showChoose(caption, text, button1, button2, button3,
                                               defaultButton);
}

void TKVBMessage::ShowInfoALL(const QString& caption, const QString& text, const QString& kind,
                              int option) {
    ShowInfo(caption, withCollected(text), kind, option);
    collected_.clear();
}

void TKVBMessage::ShowEditInfoALL(const QString& caption, const QString& text, const QString& kind,
                                  int option) {
    ShowEditInfo(caption, withCollected(text), kind, option);
    collected_.clear();
}

int TKVBMessage::ShowChooseALL(const QString& caption, const QString& text, const QString& button1,
                               const QString& button2, const QString& button3) {
    const int answer = ShowChoose(caption, withCollected(text), button1, button2, button3);
    collected_.clear();
    return answer;
}

void TKVBMessage::AddInfo(const QString& text) {
    if (!collected_.isEmpty())
        collected_ += QLatin1Char('\n');
    collected_ += text.trimmed();
}

bool TKVBMessage::IsMessage() const {
    return !collected_.trimmed().isEmpty();
}

void TKVBMessage::handleException(std::exception_ptr error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        handleException(e);
    } catch (...) {
        ShowInfo(ErrorCaption, QStringLiteral("Nieznany błąd."), ErrorKind, 0);
    }
}

void TKVBMessage::handleException(const std::exception& error) {
    if (dynamic_cast<const DateEditError*>(&error)) {
        ShowInfo(ErrorCaption,
                 QStringLiteral("Błędnie wprowadzona data.\n\rNaciśnij ESC aby przywrócić "
                                "poprzednią."),
                 ErrorKind, InputErrorOption);
    } else if (dynamic_cast<const ConvertError*>(&error)) {
        ShowInfo(ErrorCaption,
                 QStringLiteral("Błędnie wprowadzona wartość.\n\r") +
                     QString::fromUtf8(error.what()),
                 ErrorKind, InputErrorOption);
    } else {
        ShowInfo(ErrorCaption, QString::fromUtf8(error.what()), ErrorKind, 0);
    }
}

QString TKVBMessage::withCollected(const QString& text) const {
    return collected_ + QLatin1Char('\n') + text;
}
