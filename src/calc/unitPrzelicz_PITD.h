#pragma once

class Calculation;

// PIT/D: housing expenses deducted from revenue, income or tax, and their split between spouses.
void RecalculatePITD(Calculation& c);
