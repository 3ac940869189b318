#pragma once

#include "updater/UpdateHttp.h"

#include <QObject>

#include <functional>
#include <memory>

// The HTTP client of velupd. Each transfer runs on a worker thread and reports its progress
// as signals on this object's thread; the caller waits for the transfer's end in an event loop,
// so the window stays live and "Przerwij" can end the transfer.
class HttpClient : public QObject, public UpdateHttp {
    Q_OBJECT
public:
    using QObject::QObject;

    TextArrival getText(const HttpRequest& request) override;
    FileArrival getFile(const HttpRequest& request, const std::string& path) override;
    void abort() override;

signals:
    // After every block of a transfer; total is -1 while unknown.
    void progress(qint64 total, qint64 received, bool fileTransfer);

private:
    template <typename Result>
    Result run(const HttpRequest& request, bool fileTransfer,
               const std::function<Result(HttpTransfer&)>& work);

    std::shared_ptr<HttpTransfer> current_;
};
