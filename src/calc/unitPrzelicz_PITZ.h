#pragma once

class Calculation;

// PIT/Z: business income under the exemption of art.44 ust.7a and the income added back.
void RecalculatePITZ(Calculation& c);
