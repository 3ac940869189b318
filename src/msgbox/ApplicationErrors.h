#pragma once

#include <stdexcept>

// Errors that reach the application's exception handler (TKVBMessage) with their own notice.
// Plain C++ so that core code can throw them.

// A text that does not convert to a number; the message says which text and why.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A date typed into a date editor that is not a valid date.
class DateEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DateEditError()
        : std::runtime_error("invalid date") {}
};
