#pragma once

#include <span>
#include <string_view>

// The page descriptions of src/pages/forms as the build embeds them, sorted by class name.
struct EmbeddedPage {
    std::string_view className; // TPIT37b
    std::string_view text;      // the component text form, UTF-8
};

std::span<const EmbeddedPage> EmbeddedPages();
