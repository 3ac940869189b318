#pragma once

#include <QImage>

// The picture of the splash window: 800 x 600, 24 bits, drawn by the program itself.
QImage SplashArtwork();
