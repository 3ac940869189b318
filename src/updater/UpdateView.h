#pragma once

#include <string>

// Where an update shows its course: the wizard's work page or the console.
class UpdateView {
public:
    virtual ~UpdateView() = default;

    // Empties the message log and sets the progress bar to 0.
    virtual void clearLog() = 0;
    virtual void log(const std::string& message) = 0;
    virtual void setHeader(const std::string& header) = 0;
    virtual void setDescription(const std::string& description) = 0;
    // The request has ended: only "< Wstecz" and "Zakończ" remain.
    virtual void showFinished() = 0;
};
