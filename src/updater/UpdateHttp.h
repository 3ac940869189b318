#pragma once

#include "updater/HttpTransfer.h"

#include <optional>
#include <string>

// The HTTP client of the update: one transfer at a time, each returning once it has ended.
class Transfers {
public:
    virtual ~Transfers() = default;

    // The answer to a request; nothing on a transfer error.
    virtual std::optional<std::string> getText(const HttpRequest& request) = 0;
    // True when the whole file arrived in path.
    virtual bool getFile(const HttpRequest& request, const std::string& path) = 0;
    // Ends the running transfer as failed.
    virtual void abort() = 0;
};
