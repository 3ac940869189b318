#pragma once

#include "formengine/TKVBForm.h"

class QPainter;

// Paints the form as the page window shows it: every band in its colour with its controls
// showing their captions, at `scale` device pixels per sheet pixel, through the same painter
// as printing, so a page and its print agree pixel for pixel at the same resolution.
void PaintForm(QPainter& painter, const TKVBForm& form, double scale = 1.0);
