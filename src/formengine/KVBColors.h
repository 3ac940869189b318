#pragma once

#include "formengine/KVBTypes.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The colour names of the page descriptions ("clWhite", "clBtnFace" ...).
std::optional<TColor> ColorFromName(std::string_view name);
std::optional<std::string_view> ColorName(TColor color);

// The colour as 0xRRGGBB; system colours take the standard desktop scheme's values.
std::uint32_t ColorToRGB(TColor color);
