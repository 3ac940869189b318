#pragma once

class Calculation;

// PIT/M: income of minor children taken into the parent's return; PITMa_M is the spouse's copy.
void RecalculatePITM(Calculation& c);
