#pragma once

// PIT-28: the lump-sum tax on recorded revenues at six rates.
void RecalculatePIT28();
