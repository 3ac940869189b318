#pragma once

#include "formengine/KVBTypes.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

// The sheets name the fonts of the official forms; they are drawn with their metric twins, so
// a sheet looks the same on every machine: Arial and MS Sans Serif → Liberation Sans, Arial
// Narrow → Liberation Sans Narrow. Other names are used as they stand.
QString FontFamily(std::string_view name);
// Lets every QFont of the program that names these fonts find the twins too.
void InstallFontSubstitutes();

// The font for a device of the given vertical scale (device pixels per sheet pixel): it keeps
// its size in points, so 16 pixels at 96 per inch become 100 pixels at 600 per inch.
QFont DeviceFont(const TKVBFont& font, double scaleY);

QColor ToQColor(TColor color);
