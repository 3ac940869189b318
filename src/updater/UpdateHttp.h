#pragma once

#include "updater/HttpTransfer.h"

#include <optional>
#include <string>

// The HTTP client of the update: one transfer at a time, each returning once it has ended.
class UpdateHttp {
public:
    virtual ~UpdateHttp() = default;

    // The answer to a request, or why it did not arrive.
    virtual TextArrival getText(const HttpRequest& request) = 0;
    // Whole when the whole file arrived in path; otherwise why it did not.
    virtual FileArrival getFile(const HttpRequest& request, const std::string& path) = 0;
    // Ends the running transfer as failed.
    virtual void abort() = 0;
};
