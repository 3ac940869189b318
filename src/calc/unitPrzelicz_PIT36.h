#pragma once

class Calculation;

// PIT-36: income taxed by the scale that did not all come through payers (business activity,
// rent, foreign pensions ...), individually, jointly with the spouse or as a single parent.
void RecalculatePIT36(Calculation& c);
