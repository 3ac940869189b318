#include "calc/unitPrzelicz_PIT28A.h"

// The calculation of PIT-28/A is its opening alone: the section is stored and the message list
// emptied.
void RecalculatePIT28A() {}
