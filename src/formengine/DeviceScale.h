#pragma once

#include <QRect>

// Sheet pixels (96 per inch) to device pixels: a length L becomes L × scale with the fraction
// cut off (19 page pixels are 118 device pixels at 600 per inch).
struct DeviceScale {
    double x = 1.0;
    double y = 1.0;

    static DeviceScale ForResolution(int dpiX, int dpiY) { return {dpiX / 96.0, dpiY / 96.0}; }

    int toDeviceX(int length) const { return int(length * x); }
    int toDeviceY(int length) const { return int(length * y); }
    // The rectangle from the scaled left, top, left + width and top + height.
    QRect toDevice(int left, int top, int width, int height) const {
        const int l = toDeviceX(left);
        const int t = toDeviceY(top);
        return QRect(QPoint(l, t),
                     QPoint(toDeviceX(left + width) - 1, toDeviceY(top + height) - 1));
    }
};
