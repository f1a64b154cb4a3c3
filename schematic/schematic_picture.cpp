// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic/schematic_picture.h"

#include <cstring>

#include "drawing/schematic_drawing.h"
#include "schematic/jpeg_decoder.h"

// Turns the two sources of the schematic, the JPEG stream and the drawing code, into QImages. The
// first hands the decoder's buffer over to the image; the second copies a raster row by row.
QImage decodePicture(QByteArrayView jpeg, int displayDepth) {
    const bool paletted = displayDepth <= 8;
    JpegImage decoded = decodeJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), std::size_t(jpeg.size())),
        paletted ? JpegOutput::Palette236 : JpegOutput::TrueColour);

    // The image takes the decoded rows over as they are, without a copy.
    QImage image(
        decoded.pixels.get(), decoded.width, decoded.height, qsizetype(decoded.stride),
        paletted ? QImage::Format_Indexed8 : QImage::Format_RGB888,
        [](void* pixels) { delete[] static_cast<std::uint8_t*>(pixels); }, decoded.pixels.get());
    // From here the image's cleanup function frees the buffer; without the release it would be
    // freed a second time when decoded goes out of scope.
    decoded.pixels.release();
    if (paletted) {
        QList<QRgb> colours;
        for (const auto& [red, green, blue] : decoded.palette)
            colours.append(qRgb(red, green, blue));
        image.setColorTable(colours);
    }
    return image;
}

QImage drawPictureForRatio(double ratio) {
    const Raster drawn = drawSchematic(ratio);
    QImage image(drawn.width(), drawn.height(), QImage::Format_RGB888);
    // Copied by rows because QImage pads each scan line to a multiple of 4 bytes: 3 pixels are 9
    // bytes in a line of 12.
    for (int y = 0; y < drawn.height(); ++y)
        std::memcpy(image.scanLine(y), drawn.row(y), std::size_t(drawn.width()) * 3);
    image.setDevicePixelRatio(ratio);
    return image;
}
