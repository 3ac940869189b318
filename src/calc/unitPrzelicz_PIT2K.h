#pragma once

class Calculation;

// PIT-2K: the statement on expenses for a housing investment.
void RecalculatePIT2K(Calculation& c);
