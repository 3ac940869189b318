#pragma once

class Calculation;

// PIT/X: flat-rate tax on the closing stock and on foreign income; PITXa_M is the spouse's copy.
void RecalculatePITX(Calculation& c);
