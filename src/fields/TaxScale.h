#pragma once

// The tax scale of 2006 (amounts in złoty).
constexpr long double kScaleThreshold1 = 37024;
constexpr long double kScaleThreshold2 = 74048;

// The tax of a base by the 2006 scale, unrounded; 0 when the scale gives 0 or less.
// Each threshold belongs to the lower band.
long double TaxByScale(long double base);
