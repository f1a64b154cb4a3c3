// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/program_icon.h"

#include <string_view>

namespace {

// Turns the 32 x 32 text drawing below into palette pixels and packs such pixels into the bytes of
// a Windows .ico with one 16-colour image. drawProgramIcon() reads the drawing; encodeIco()
// appends directory, bitmap header, palette, colour bitmap and transparency mask, an order the
// format fixes. The sizes written into the headers come from the constants here, so they must
// change along with what encodeIco() appends. These two values are indices into kStandardPalette.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGreen = 10;

// '#' black, 'g' green, '.' transparent.
// clang-format off
constexpr std::string_view kDrawing[kIconSize] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...........##########...........",
    "###........#gggggggg#........###",
    "#.##########gggggggg##########.#",
    "###...#....#gggggggg#....#...###",
    "......#....##########....#......",
    "......#..................#......",
    "......#..................#......",
    "....#####..............#####....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#ggg#..............#ggg#....",
    "....#####..............#####....",
    "......#..................#......",
    "......#..................#......",
    "......#..................#......",
    "......#..................#......",
    "....#####..............#####....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

// Little-endian fields, as the file format wants them.
void put16(std::vector<std::uint8_t>& out, unsigned value) {
    // Low byte first, the cast dropping the higher bits: 744, or 0x02E8, becomes E8 02.
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}
void put32(std::vector<std::uint8_t>& out, unsigned value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

constexpr unsigned kHeaderBytes = 40;
constexpr unsigned kPaletteBytes = 16 * 4;
constexpr unsigned kColourBytes = kIconSize * kIconSize / 2;  // 4 bits a pixel
constexpr unsigned kMaskBytes = kIconSize * kIconSize / 8;    // rows of 4 bytes need no padding
// A 6-byte directory header and one 16-byte entry, so the bitmap starts at byte 22.
constexpr unsigned kDirectoryBytes = 6 + 16;

}  // namespace

std::array<IconPixel, kIconSize * kIconSize> drawProgramIcon() {
    std::array<IconPixel, kIconSize * kIconSize> pixels{};
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            // Any other mark counts as transparent, with index 0: encodeIco() packs it into the
            // colour bitmap all the same, and Windows expects black under the mask.
            const char mark = kDrawing[y][x];
            pixels[y * kIconSize + x] = mark == '#'   ? IconPixel{kBlack, false}
                                        : mark == 'g' ? IconPixel{kGreen, false}
                                                      : IconPixel{0, true};
        }
    return pixels;
}

std::vector<std::uint8_t> encodeIco(const std::array<IconPixel, kIconSize * kIconSize>& pixels) {
    std::vector<std::uint8_t> out;
    // 40 + 64 + 512 + 128 = 744 bytes; with the directory the file has 766.
    const unsigned imageBytes = kHeaderBytes + kPaletteBytes + kColourBytes + kMaskBytes;

    // Icon directory with its one entry.
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, 1);
    // Width, height, number of colours and a reserved zero, one byte each.
    out.insert(out.end(), {kIconSize, kIconSize, 16, 0});
    put16(out, 1);  // colour planes
    put16(out, 4);  // bits per pixel
    put32(out, imageBytes);
    put32(out, kDirectoryBytes);

    // The bitmap header counts the colour image and the mask together: twice the height.
    put32(out, kHeaderBytes);
    put32(out, kIconSize);
    put32(out, 2 * kIconSize);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, kColourBytes + kMaskBytes);
    // Resolution unstated for both axes, then colours used and colours important: 0 means the
    // whole palette of 16.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const PaletteColour& colour : kStandardPalette)
        out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});

    // Both bitmaps run from the bottom row up.
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; x += 2)
            out.push_back(std::uint8_t(pixels[y * kIconSize + x].index << 4 |
                                       pixels[y * kIconSize + x + 1].index));
    for (int y = kIconSize - 1; y >= 0; --y)
        for (int x = 0; x < kIconSize; x += 8) {
            // A set bit means transparent, the leftmost pixel in the highest bit: a row that
            // begins "###....." gives 0x1F as its first byte.
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (pixels[y * kIconSize + x + bit].transparent)
                    bits |= std::uint8_t(0x80 >> bit);
            out.push_back(bits);
        }
    return out;
}
