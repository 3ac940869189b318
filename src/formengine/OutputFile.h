#pragma once

#include <QString>

// Why a picture or PDF must not be written over the file at `path`, in Polish ("Nie można
// zapisać pliku /dev/null: to jest urządzenie, nie zwykły plik."): an existing file that is no
// regular one (a device, a FIFO) or that is read-only, for root as for any user. Empty when the
// file may be written or replaced, or is a folder (its own message comes with the failed write).
QString WhyOutputRefused(const QString& path);
