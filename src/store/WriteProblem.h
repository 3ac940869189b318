#pragma once

#include <string>

// Why a file could not be written, in Polish, from the system's error number: "brak miejsca na
// dysku", "dysk jest tylko do odczytu" ...
std::string WriteProblem(int errorNumber);

// "Nie można zapisać pliku <path>: <why>."
std::string NotWrittenText(const std::string& path, int errorNumber);
