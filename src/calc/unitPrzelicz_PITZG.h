#pragma once

class Calculation;

// PIT/ZG: income and tax paid abroad, in the part of the declaration it goes with.
void RecalculatePITZG(Calculation& c);
