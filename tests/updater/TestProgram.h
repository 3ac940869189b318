#pragma once

#include <string>
#include <string_view>

// A program this machine runs, echo (it prints its arguments), followed by tag, so that
// programs of different tags differ and each shows which one was installed.
std::string RunnableProgram(std::string_view tag);
