// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the schematic and writes it as the program's JPEG.
//
//     schematic_generator resources/schematic.jpg
#include <cstdio>
#include <fstream>

#include "drawing/schematic_drawing.h"
#include "tools/jpeg_encoder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s schematic.jpg\n", argv[0]);
        return 2;
    }
    const std::vector<std::uint8_t> jpeg = encodeJpeg(drawSchematic());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    return out ? 0 : 1;
}
