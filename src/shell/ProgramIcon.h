#pragma once

#include <QIcon>

// The program's icon: a navy sheet with a white "V" over a red "2006", in the title bars of
// the main window and of every window inside it.
QIcon ProgramIcon();
