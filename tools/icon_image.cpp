// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon_image.h"

#include <QColor>

// Looks each pixel's palette index up in kStandardPalette and makes it fully opaque or fully
// clear; `pixels` must hold at least size * size entries, which are read row by row.
QImage iconImage(const std::vector<IconPixel>& pixels, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const IconPixel pixel = pixels[std::size_t(y) * size + x];
            const PaletteColour colour = kStandardPalette[pixel.index];
            image.setPixelColor(
                x, y, QColor(colour.red, colour.green, colour.blue, pixel.transparent ? 0 : 255));
        }
    return image;
}
