#pragma once

#include <QString>

// The program's version text, shown beside the date of the installed version.
QString ProgramVersion();
