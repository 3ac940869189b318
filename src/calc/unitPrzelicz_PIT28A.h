#pragma once

class Calculation;

// PIT-28/A: revenues from own business and rent; nothing on it is computed.
void RecalculatePIT28A(Calculation& c);
