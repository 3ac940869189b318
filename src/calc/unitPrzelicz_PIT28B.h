#pragma once

class Calculation;

// PIT-28/B: the taxpayer's part of the revenues of up to two partnerships.
void RecalculatePIT28B(Calculation& c);
