#pragma once

#include <QIcon>

// The program's icon, the one of its menu entry (a form with a ticked box on blue), in the title
// bars of the main window and of every window inside it.
QIcon ProgramIcon();
