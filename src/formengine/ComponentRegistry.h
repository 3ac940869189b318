#pragma once

#include "formengine/TKVBComponent.h"

#include <array>
#include <memory>
#include <string_view>

// The nine component classes that page and report descriptions may name.
constexpr std::array<std::string_view, 9> RegisteredClasses = {
    "TKVBReport",   "TKVBBand",  "TKVBField", "TKVBEditField", "TKVBLabel",
    "TKVBSysField", "TKVBShape", "TKVBImage", "TKVBDetailLink"};

// A new component of the named class (letter case ignored), or null for any other name.
std::unique_ptr<TKVBComponent> CreateComponent(std::string_view className);
