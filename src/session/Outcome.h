#pragma once

#include <string>
#include <utility>

// What became of an operation the user started: done, or not done with the Polish text that
// tells the user why (empty when the user has been told already, or chose not to go on).
class Outcome {
public:
    Outcome() = default;
    static Outcome failed(std::string why) {
        Outcome outcome;
        outcome.done_ = false;
        outcome.why_ = std::move(why);
        return outcome;
    }

    bool done() const { return done_; }
    explicit operator bool() const { return done_; }
    const std::string& why() const { return why_; }

private:
    bool done_ = true;
    std::string why_;
};
