#pragma once

class Calculation;

// PIT/O: deductions from income and from tax; further copies only continue the list of
// donations in part D.
void RecalculatePITO(Calculation& c);
