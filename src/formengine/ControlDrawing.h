#pragma once

#include "formengine/DeviceScale.h"
#include "formengine/KVBCanvas.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBControl.h"

#include <QString>

// What a control shows: its caption on screen, its print text on paper.
enum class TextSource { Caption, PrintText };

QString ControlText(const TKVBControl& control, TextSource source);

// The control's rectangle on the device: its sheet rectangle scaled and moved by the band
// rectangle; an auto-sized label without rotation is first fitted to its text, keeping its
// right edge when right-aligned and its left edge otherwise.
QRect ControlRect(const KVBCanvas& canvas, const TKVBControl& control, const QRect& bandRect,
                  const DeviceScale& scale, const QString& text);

// Draws a visible control into the rectangle: labels and fields their text (rotated by
// Escapement), shapes their figure, images their picture.
void DrawControl(KVBCanvas& canvas, const TKVBControl& control, const QRect& rect,
                 const QString& text, const DeviceScale& scale);

// Draws the band's controls, in component order, into the band rectangle by the clip mode:
// cm_Clip draws a control into its intersection with the band and leaves out one that misses
// the band, cm_Expand grows the band over it, cm_Overwrite draws it whole. Values are never
// cut: a check box is drawn as a square, a text too long for its field is set smaller or on two
// lines (ValueFit). Returns the band rectangle, grown by cm_Expand.
QRect DrawBandControls(KVBCanvas& canvas, const TKVBBand& band, QRect bandRect,
                       const DeviceScale& scale, TextSource source, TClipMode clipMode);
