#include "formengine/ControlDrawing.h"

#include "formengine/FontMapping.h"
#include "formengine/TKVBField.h"
#include "formengine/TKVBImage.h"
#include "formengine/TKVBLabel.h"
#include "formengine/TKVBShape.h"
#include "formengine/ValueFit.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr int kUnbounded = 1 << 24;

int TextFlags(const TKVBLabel& label) {
    int flags = Qt::TextExpandTabs;
    switch (label.Alignment) {
    case TAlignment::taLeftJustify:
        flags |= Qt::AlignLeft;
        break;
    case TAlignment::taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        flags |= Qt::AlignHCenter;
        break;
    }
    switch (label.Layout) {
    case TTextLayout::tlTop:
        flags |= Qt::AlignTop;
        break;
    case TTextLayout::tlCenter:
        flags |= Qt::AlignVCenter;
        break;
    case TTextLayout::tlBottom:
        flags |= Qt::AlignBottom;
        break;
    }
    if (label.WordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QFontMetrics MetricsOf(const KVBCanvas& canvas, const QFont& font) {
    return canvas.metricsDevice() ? QFontMetrics(font, canvas.metricsDevice()) : QFontMetrics(font);
}

// The size the text takes; an empty text counts as one blank.
QSize TextExtent(const QFontMetrics& metrics, int flags, int width, const QString& text) {
    const int horizontal = flags & ~Qt::AlignVertical_Mask;
    return metrics
        .boundingRect(QRect(0, 0, width, kUnbounded), horizontal,
                      text.isEmpty() ? QStringLiteral(" ") : text)
        .size();
}

void DrawRotatedText(KVBCanvas& canvas, const TKVBLabel& label, QRect rect, const QString& text,
                     const QFont& font) {
    const QFontMetrics metrics = MetricsOf(canvas, font);
    const QSize extent = TextExtent(metrics, Qt::TextExpandTabs, kUnbounded, text);
    const double w = extent.width();
    const double h = extent.height();
    const int angle = label.Escapement();
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Where the unturned top-left corner lies within the turned text's bounding box.
    double dx = 0;
    double dy = 0;
    if (angle <= 90) {
        dy = s * w;
    } else if (angle <= 180) {
        dx = -c * w;
        dy = s * w - c * h;
    } else if (angle <= 270) {
        dx = -c * w - s * h;
        dy = -c * h;
    } else {
        dx = -s * h;
    }
    const int boxWidth = int(std::abs(c) * w + std::abs(s) * h);
    const int boxHeight = int(std::abs(s) * w + std::abs(c) * h);
    if (label.AutoSize) {
        rect.setSize(QSize(boxWidth, boxHeight));
    } else if (label.Alignment == TAlignment::taRightJustify) {
        dx += rect.width() - boxWidth;
    } else if (label.Alignment == TAlignment::taCenter) {
        dx += (rect.width() - boxWidth) / 2.0;
    }
    if (!label.Transparent)
        canvas.draw(FillCommand{rect, ToQColor(label.Color)});
    canvas.draw(RotatedTextCommand{rect, QPointF(rect.x() + dx, rect.y() + dy), angle, text, font,
                                   ToQColor(label.Font().Color)});
}

void DrawLabel(KVBCanvas& canvas, const TKVBLabel& label, const QRect& rect, const QString& text,
               const DeviceScale& scale) {
    const QFont font = DeviceFont(label.Font(), scale.y);
    if (label.Escapement() != 0) {
        DrawRotatedText(canvas, label, rect, text, font);
        return;
    }
    if (!label.Transparent)
        canvas.draw(FillCommand{rect, ToQColor(label.Color)});
    canvas.draw(TextCommand{rect, text, font, ToQColor(label.Font().Color), TextFlags(label)});
}

QPen PenOf(const TKVBPen& pen) {
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                              Qt::SolidLine};
    return QPen(ToQColor(pen.Color), std::max(1, pen.Width), styles[int(pen.Style)], Qt::FlatCap,
                Qt::MiterJoin);
}

QBrush BrushOf(const TKVBBrush& brush) {
    static constexpr Qt::BrushStyle styles[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(ToQColor(brush.Color), styles[int(brush.Style)]);
}

void DrawImage(KVBCanvas& canvas, const TKVBImage& image, const QRect& rect) {
    const std::string& bytes = image.Picture();
    const QImage picture =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    if (picture.isNull()) {
        canvas.draw(ShapeCommand{rect, TKVBShapeType::stRectangle,
                                 QPen(Qt::black, 1, Qt::DashDotLine, Qt::FlatCap, Qt::MiterJoin),
                                 Qt::NoBrush});
        return;
    }
    if (image.Stretch) {
        canvas.draw(ImageCommand{rect, picture});
        return;
    }
    // Drawn at its own size onto a picture of the control's size, which is then stretched.
    QImage own(std::max(1, image.Width), std::max(1, image.Height), QImage::Format_ARGB32);
    own.fill(Qt::transparent);
    QPainter painter(&own);
    const QPoint at = image.Center ? QPoint((own.width() - picture.width()) / 2,
                                            (own.height() - picture.height()) / 2)
                                   : QPoint(0, 0);
    painter.drawImage(at, picture);
    painter.end();
    canvas.draw(ImageCommand{rect, own});
}

// A value of the sheet, never cut: a check box as a drawn square, text set to fit its room.
void DrawValue(KVBCanvas& canvas, const TKVBBand& band, const TKVBField& field,
               const QRect& bandRect, const QRect& rect, const QString& text,
               const DeviceScale& scale) {
    if (!field.Transparent)
        canvas.draw(FillCommand{rect, ToQColor(field.Color)});
    const QColor color = ToQColor(field.Font().Color);
    if (IsCheckBoxText(text)) {
        canvas.draw(CheckBoxCommand{rect, text.contains(u'X', Qt::CaseInsensitive), color,
                                    std::max(1.0, scale.y)});
        return;
    }
    const FittedValue fitted = FitValue(field, text, ValueRoom(band, field));
    QRect target = rect;
    int flags = TextFlags(field);
    if (fitted.rect != QRect(field.Left, field.Top, field.Width, field.Height) ||
        fitted.text != text) {
        const QRect& r = fitted.rect;
        target = scale.toDevice(r.x(), r.y(), r.width(), r.height()).translated(bandRect.topLeft());
        flags = (flags & ~(Qt::AlignVertical_Mask | Qt::TextWordWrap)) | Qt::AlignTop;
    }
    canvas.draw(TextCommand{target, fitted.text, DeviceFont(fitted.font, scale.y), color, flags});
}

} // namespace

QString ControlText(const TKVBControl& control, TextSource source) {
    std::string text;
    if (source == TextSource::PrintText)
        text = control.PrintText();
    else if (const auto* label = dynamic_cast<const TKVBLabel*>(&control))
        text = label->Caption;
    // Lines end with CR LF in captions; the painter breaks lines at LF.
    return QString::fromStdString(text)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QRect ControlRect(const KVBCanvas& canvas, const TKVBControl& control, const QRect& bandRect,
                  const DeviceScale& scale, const QString& text) {
    QRect rect = scale.toDevice(control.Left, control.Top, control.Width, control.Height)
                     .translated(bandRect.topLeft());
    const auto* label = dynamic_cast<const TKVBLabel*>(&control);
    if (!label || !label->AutoSize || label->Escapement() != 0)
        return rect;
    const int flags = TextFlags(*label);
    const QSize extent = TextExtent(MetricsOf(canvas, DeviceFont(label->Font(), scale.y)), flags,
                                    label->WordWrap ? rect.width() : kUnbounded, text);
    const int right = rect.right();
    rect.setSize(extent);
    if (label->Alignment == TAlignment::taRightJustify)
        rect.moveRight(right);
    return rect;
}

void DrawControl(KVBCanvas& canvas, const TKVBControl& control, const QRect& rect,
                 const QString& text, const DeviceScale& scale) {
    if (const auto* label = dynamic_cast<const TKVBLabel*>(&control))
        DrawLabel(canvas, *label, rect, text, scale);
    else if (const auto* shape = dynamic_cast<const TKVBShape*>(&control))
        canvas.draw(ShapeCommand{rect, shape->Shape, PenOf(shape->Pen), BrushOf(shape->Brush)});
    else if (const auto* image = dynamic_cast<const TKVBImage*>(&control))
        DrawImage(canvas, *image, rect);
}

QRect DrawBandControls(KVBCanvas& canvas, const TKVBBand& band, QRect bandRect,
                       const DeviceScale& scale, TextSource source, TClipMode clipMode) {
    for (const TKVBControl* control : band.Controls()) {
        const QString text = ControlText(*control, source);
        const QRect rect = ControlRect(canvas, *control, bandRect, scale, text);
        QRect target = rect;
        if (clipMode == TClipMode::cm_Clip) {
            if (!rect.intersects(bandRect))
                continue;
            target = rect.intersected(bandRect);
        } else if (clipMode == TClipMode::cm_Expand) {
            bandRect = bandRect.united(rect);
        }
        if (!control->visible)
            continue;
        const auto* field = dynamic_cast<const TKVBField*>(control);
        if (field && field->Escapement() == 0)
            DrawValue(canvas, band, *field, bandRect, target, text, scale);
        else
            DrawControl(canvas, *control, target, text, scale);
    }
    return bandRect;
}
