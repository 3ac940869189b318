#pragma once

class Calculation;

// PIT-38: income from capital (securities, derivatives, shares) taxed at a flat rate.
void RecalculatePIT38(Calculation& c);
