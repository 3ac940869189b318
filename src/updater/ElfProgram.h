#pragma once

#include <string>

// True for a program this machine can run: an ELF executable or shared object of the same
// class, byte order and machine as the running program.
bool IsProgramOfThisMachine(const std::string& path);
