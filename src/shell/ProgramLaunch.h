#pragma once

// Programs velmain starts beside itself.

// Starts velupd from the program folder. When it cannot be started the user is told so and
// false is returned: velmain goes on running.
bool StartUpdater();
// Starts the desktop's calculator, the first of those known that is installed.
void StartCalculator();
