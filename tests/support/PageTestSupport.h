#pragma once

#include "formengine/TDrawMetaFile.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"
#include "formengine/TKVBShape.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>
#include <variant>
#include <vector>

// Small forms for the form engine's tests and benchmarks, and where their ink lands.

inline TKVBBand& AddBand(TKVBForm& form, const std::string& name, TKVBBandType type, int top,
                         int height, int width = 793) {
    auto& band = form.Add<TKVBBand>(name);
    band.BandType = type;
    band.Top = top;
    band.Width = width;
    band.Height = height;
    return band;
}

template <class T>
T& AddControl(TKVBForm& form, TKVBBand& band, const std::string& name, int left, int top, int width,
              int height) {
    auto& control = form.Add<T>(name, &band);
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
    return control;
}

inline TKVBLabel& AddText(TKVBForm& form, TKVBBand& band, const std::string& name, int left,
                          int top, int width, int height, const std::string& caption) {
    auto& label = AddControl<TKVBLabel>(form, band, name, left, top, width, height);
    label.Caption = caption;
    label.AutoSize = false;
    TKVBFont font = label.Font();
    font.Name = "Arial";
    font.Height = -16;
    font.Style.fsBold = true;
    label.setFont(font);
    return label;
}

inline QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline QImage Played(const TDrawMetaFile& picture, int width, int height) {
    QImage image = WhiteImage(width, height);
    QPainter painter(&image);
    picture.play(painter, QRectF(0, 0, picture.width(), picture.height()));
    return image;
}

inline bool Inked(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 160;
}
inline bool White(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The smallest rectangle holding every pixel in `area` that is not white; null when none is.
inline QRect InkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!White(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The texts a picture draws, in drawing order, with their rectangles.
struct DrawnText {
    QString text;
    QRect rect;
};

inline std::vector<DrawnText> TextsOf(const TDrawMetaFile& picture) {
    std::vector<DrawnText> texts;
    for (const auto& command : picture.commands())
        if (const auto* text = std::get_if<TextCommand>(&command))
            texts.push_back({text->text, text->rect});
    return texts;
}

// The rectangle of the first drawn text equal to `text`; null when there is none.
inline QRect RectOf(const TDrawMetaFile& picture, const QString& text) {
    for (const auto& drawn : TextsOf(picture))
        if (drawn.text == text)
            return drawn.rect;
    return {};
}
