#pragma once

#include <QCursor>
#include <QString>

// The magnifier cursors of the print preview: "LUPA" (a plain magnifier) and "LUPA50",
// "LUPA75", "LUPA100", "LUPA150", "LUPA200" (showing the zoom). Drawn at first use; any other
// name gives the arrow.
QCursor MagnifierCursor(const QString& name);
