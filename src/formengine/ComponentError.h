#pragma once

#include <stdexcept>
#include <string>

// A component placed where it may not be, a name used twice and the like.
class ComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A component description that does not read; the message names the line.
class ComponentTextError : public std::runtime_error {
public:
    ComponentTextError(int line, const std::string& reason)
        : std::runtime_error("Błąd w opisie formularza, wiersz " + std::to_string(line) + ": " +
                             reason)
        , line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};
