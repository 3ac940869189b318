#pragma once

class Calculation;

// PIT-28: the lump-sum tax on recorded revenues at six rates.
void RecalculatePIT28(Calculation& c);
