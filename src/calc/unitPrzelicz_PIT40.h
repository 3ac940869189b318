#pragma once

class Calculation;

// PIT-40: the annual tax calculation a payer makes for the taxpayer.
void RecalculatePIT40(Calculation& c);
