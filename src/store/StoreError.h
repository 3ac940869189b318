#pragma once

#include <stdexcept>
#include <string>

// A write the set file cannot take; the text is shown to the user as it stands.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
