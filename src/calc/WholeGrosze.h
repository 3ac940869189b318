#pragma once

// An amount rounded to whole grosze with ties to the even grosz (0,125 -> 0,12; 0,135 -> 0,14),
// taken at its decimal form so that the noise of the arithmetic never makes or breaks a tie.
long double RoundToWholeGrosze(long double value);
