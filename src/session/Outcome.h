#pragma once

#include "store/StoreError.h"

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

// Runs the steps of an operation the user started; a set file that cannot take their writes
// ends it (the batch they wrote in is dropped, so memory reads as the file again) and says why.
template <class Steps> Outcome OutcomeOf(Steps steps) {
    try {
        steps();
        return {};
    } catch (const StoreError& error) {
        return Outcome::failed(error.what());
    }
}
