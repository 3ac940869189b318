#pragma once

#include "updater/UpdateSettings.h"
#include "updater/UpdateView.h"

#include <ostream>
#include <string>

// The update without a window (velupd --console): each log message on its own line.
class ConsoleUpdate : public UpdateView {
public:
    explicit ConsoleUpdate(std::ostream& out)
        : out_(out) {}

    void clearLog() override {}
    void log(const std::string& message) override;
    void setHeader(const std::string&) override {}
    void setDescription(const std::string&) override {}
    void showFinished() override {}

private:
    std::ostream& out_;
};

// Runs one update request and returns the exit code: 0 when the program was updated, needed
// no update or the check finished; 1 otherwise.
int RunConsoleUpdate(const std::string& programFolder, const UpdateSettings& settings, bool check,
                     std::ostream& out);
