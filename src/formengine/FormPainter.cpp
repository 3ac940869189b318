#include "formengine/FormPainter.h"

#include "formengine/ControlDrawing.h"
#include "formengine/FontMapping.h"
#include "formengine/PainterCanvas.h"

void PaintForm(QPainter& painter, const TKVBForm& form, double scale) {
    PainterCanvas canvas(painter);
    const DeviceScale deviceScale{scale, scale};
    for (const TKVBBand* band : form.ComponentsOf<TKVBBand>()) {
        const QRect rect = deviceScale.toDevice(band->Left, band->Top, band->Width, band->Height);
        canvas.draw(FillCommand{rect, ToQColor(band->Color)});
        DrawBandControls(canvas, *band, rect, deviceScale, TextSource::Caption, TClipMode::cm_Clip);
    }
}
