#include "updater/HttpClient.h"

#include <QEventLoop>

#include <thread>

template <typename Result>
Result HttpClient::run(const HttpRequest& request, bool fileTransfer,
                       const std::function<Result(HttpTransfer&)>& work) {
    current_ = std::make_shared<HttpTransfer>(
        request, [this, fileTransfer](std::int64_t total, std::int64_t received) {
            QMetaObject::invokeMethod(
                this, [=, this] { emit progress(total, received, fileTransfer); },
                Qt::QueuedConnection);
        });
    QEventLoop loop;
    Result result{};
    // The end is queued behind the transfer's last progress event, so every event has been
    // handled when the loop stops.
    std::thread worker([&, transfer = current_] {
        Result outcome = work(*transfer);
        QMetaObject::invokeMethod(
            &loop,
            [&loop, &result, outcome] {
                result = outcome;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    current_.reset();
    return result;
}

TextArrival HttpClient::getText(const HttpRequest& request) {
    return run<TextArrival>(request, false,
                            [](HttpTransfer& transfer) { return transfer.getText(); });
}

FileArrival HttpClient::getFile(const HttpRequest& request, const std::string& path) {
    return run<FileArrival>(request, true,
                            [&path](HttpTransfer& transfer) { return transfer.getFile(path); });
}

void HttpClient::abort() {
    if (current_)
        current_->abort();
}
