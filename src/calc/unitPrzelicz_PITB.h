#pragma once

class Calculation;

// PIT/B: income from business and partnerships; part D totals every PIT/B of one person.
void RecalculatePITB(Calculation& c);
