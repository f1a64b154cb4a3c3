/*
 * Decodes a JPEG into a QImage to suit the display: palette indices with a colour table at 8 bits
 * or fewer, RGB888 above that.
 */
#include "schematic_picture.h"

#include <cstring>

#include "jpeg_decoder.h"

QImage decodePicture(QByteArrayView jpeg, int displayDepth) {
    const bool paletted = displayDepth <= 8;
    const JpegImage decoded = decodeJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), std::size_t(jpeg.size())),
        paletted ? JpegOutput::Palette236 : JpegOutput::TrueColour);

    QImage image(decoded.width, decoded.height,
                 paletted ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    const std::size_t rowBytes = decoded.pixels.size() / std::size_t(decoded.height);
    // Copied row by row because QImage pads its lines to 4 bytes: 5 RGB888 pixels fill 15 bytes
    // but occupy 16.
    for (int y = 0; y < decoded.height; ++y)
        std::memcpy(image.scanLine(y), decoded.pixels.data() + rowBytes * std::size_t(y), rowBytes);
    if (paletted) {
        QList<QRgb> colours;
        for (const auto& [red, green, blue] : decoded.palette)
            colours.append(qRgb(red, green, blue));
        image.setColorTable(colours);
    }
    return image;
}
