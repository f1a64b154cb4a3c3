// Draws the program icon and writes it as a Windows .ico and as the PNG a Linux desktop uses.
//
//     icon_generator resources/ferrowid.ico resources/ferrowid.png
#include <QColor>
#include <QImage>
#include <cstdio>
#include <fstream>

#include "program_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ferrowid.ico ferrowid.png\n", argv[0]);
        return 2;
    }
    const auto pixels = drawProgramIcon();

    const std::vector<std::uint8_t> ico = encodeIco(pixels);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), std::streamsize(ico.size()));

    QImage png(kIconSize, kIconSize, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const IconPixel pixel = pixels[y * kIconSize + x];
            const PaletteColour colour = kStandardPalette[pixel.index];
            png.setPixelColor(
                x, y, QColor(colour.red, colour.green, colour.blue, pixel.transparent ? 0 : 255));
        }
    return out && png.save(argv[2], "PNG") ? 0 : 1;
}
