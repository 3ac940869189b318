#pragma once

#include <string>
#include <vector>

// "Sprawdź zeznanie": runs the calculation of every form of the set (of PIT/B, PIT/O and
// PIT/ZG only the first instance) and returns all their messages and warnings as one marked-up
// text, without links; the amounts of the declaration that no longer match their attachments
// come last, once every attachment is computed.
std::string CheckWholeReturn();

// The sections the check computes, in its order: those of the set among PIT28a, PIT28Aa,
// PIT28Ba, PIT36a, PIT36La, PIT37a, PIT38a, PIT40a, PITBa, PITDa, PITMa, PITMa_M, PITOa, PITXa,
// PITXa_M, PITZa, PIT2Ka and PITZGa; the spouse's PITMa_M and PITXa_M only under joint taxation.
std::vector<std::string> SectionsToCheck();
