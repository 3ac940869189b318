#pragma once

// PIT-38: income from capital (securities, derivatives, shares) taxed at a flat rate.
void RecalculatePIT38();
