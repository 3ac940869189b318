#pragma once

#include <span>
#include <string_view>

// The transfer and information rules of a declaration's window (PIT28a, PIT37a, PIT36a,
// PIT36La, PIT38a), in evaluation order; no rules for any other window.
std::span<const std::string_view> TransferRulesOf(std::string_view windowName);
