#pragma once

#include "formengine/KVBTypes.h"

#include <QRect>
#include <QString>

class TKVBBand;
class TKVBField;

// The smallest size a value is set in, in sheet pixels (96 per inch): 8 pixels are 6 points,
// the size of the fine print of the 2006 sheets themselves.
inline constexpr int kSmallestValuePixels = 8;

// How a value is set in its field so that none of it is cut: at the field's own size on one
// line when it fits; otherwise the largest size down to kSmallestValuePixels that holds it on
// one line, or on two lines where the field's box has room for them. A value too long even so
// is set at the smallest size (its own where that is smaller) and ends with "…" where the room
// ends, whole characters only.
struct FittedValue {
    QString text;  // what is drawn: the value, its lines joined by "\n"
    TKVBFont font; // the field's font at the size chosen
    QRect rect;    // in sheet pixels, relative to the band; holds the text whole
    bool whole = true;
};

// The room a value may take: its field's width, and the height of the box the field lies in
// below the box's captions (the field's own rectangle when no box holds it). Sheet pixels,
// relative to the band.
QRect ValueRoom(const TKVBBand& band, const TKVBField& field);

FittedValue FitValue(const TKVBField& field, const QString& text, const QRect& room);

// A value shown as a check box: "[X]" ticked, "[  ]" empty (as the sets store them).
bool IsCheckBoxText(const QString& text);
