#pragma once

// Programs velmain starts beside itself.

// False, after telling the user so, for an installed copy: the system's package manager updates
// it, velupd does not.
bool MayUpdateHere();
// Starts velupd from the program folder (an installed copy: see MayUpdateHere). When it cannot be started the user is told so and
// false is returned: velmain goes on running.
bool StartUpdater();
// Starts the desktop's calculator, the first of those known that is installed.
void StartCalculator();
