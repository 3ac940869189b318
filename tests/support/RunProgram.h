#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end with the given arguments, capturing what it prints.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);
