#include "calc/unitPrzelicz_PIT28A.h"

// The calculation of PIT-28/A is its opening alone: the calculation of its section starts with
// an empty message list.
void RecalculatePIT28A(Calculation&) {}
