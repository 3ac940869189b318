#pragma once

#include <string>

class Calculation;
#include <string_view>

// Checks of the data a person typed that the calculations do not make: a NIP whose check digit
// is wrong, a postal code not of the form NN-NNN, a date that does not exist or lies outside its
// sensible range, a rate left empty. Each checks the calculation's section and adds a warning to
// its messages after the form's own.
void AddDataWarnings(Calculation& c);

// A NIP as the sheets take it: ten digits, dashes and blanks between them ignored, the last
// the check digit of the others (weights 6 5 7 2 3 4 5 6 7, modulo 11).
bool NipValid(std::string_view text);
// "NN-NNN".
bool PostalCodeValid(std::string_view text);
// A date "dd-mm-yyyy" that exists in the calendar.
bool DateExists(std::string_view text);
