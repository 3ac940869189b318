#pragma once

#include "formengine/KVBTypes.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

#include <variant>

// What the engine draws, in device pixels. A page picture keeps these and plays them back
// through the same painter that draws the screen and the printer.

struct FillCommand {
    QRect rect;
    QColor color;
};

struct TextCommand {
    QRect rect; // the text is laid out in it and cut at its edges
    QString text;
    QFont font;
    QColor color;
    int flags = 0; // Qt alignment, word wrap and tab expansion
};

// Text turned by `angle` degrees counter-clockwise about `origin`, its unturned top-left.
struct RotatedTextCommand {
    QRect clip;
    QPointF origin;
    int angle = 0;
    QString text;
    QFont font;
    QColor color;
};

struct ShapeCommand {
    QRect rect;
    TKVBShapeType shape = TKVBShapeType::stRectangle;
    QPen pen;
    QBrush brush;
};

// A check box as the sheets print it: a square, with an X when ticked, the largest that the
// rectangle holds, its lines `lineWidth` device pixels wide.
struct CheckBoxCommand {
    QRect rect;
    bool ticked = false;
    QColor color;
    qreal lineWidth = 1;
};

struct ImageCommand {
    QRect rect;
    QImage image; // stretched over the rectangle
};

using DrawCommand = std::variant<FillCommand, TextCommand, RotatedTextCommand, ShapeCommand,
                                 CheckBoxCommand, ImageCommand>;
