#pragma once

#include <QString>

// Opens the data set file that velmain was started with (a double click on a set in the file
// manager). A set in the program's own SAVE/ is opened where it lies; a set from elsewhere is
// copied into SAVE/ under the next free number once the user agrees, and the copy is opened.
// Returns false, having told the user why unless the user declined, when no set was opened.
bool OpenSetArgument(const QString& path);
