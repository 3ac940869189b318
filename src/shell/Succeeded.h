#pragma once

class Outcome;

// Whether an operation the user started was done; when it was not, its reason is shown in the
// error box first (unless the user has been told already).
bool Succeeded(const Outcome& outcome);
