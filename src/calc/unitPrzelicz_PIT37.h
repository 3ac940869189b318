#pragma once

class Calculation;

// PIT-37: income from payers, taxed individually, jointly with the spouse or as a single parent.
void RecalculatePIT37(Calculation& c);
