// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon_sizes.h"

#include <cstdio>

namespace {

// Black lines matter most, then the green resistor bodies, then the background.
int strength(IconPixel pixel) { return pixel.transparent ? 0 : pixel.index == 0 ? 2 : 1; }

std::string hexColour(const PaletteColour& colour) {
    char text[8];
    // Eight bytes hold '#', six digits and the terminating zero; the padding keeps a channel of 0
    // as "00".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

}  // namespace

std::vector<IconPixel> resizeIcon(const IconGrid& grid, int size) {
    std::vector<IconPixel> out(std::size_t(size) * size);
    // The grid pixels that target pixel t covers: from t * 32 / size up to, but without,
    // (t + 1) * 32 / size rounded up; an enlargement covers one only.
    const auto first = [size](int t) { return t * kIconSize / size; };
    // Reducing to 24, target 0 covers grid pixels 0 to 1 and target 1 covers 1 to 2: neighbours
    // share pixel 1, so no grid pixel is skipped. Enlarging to 48, targets 0, 1 and 2 take pixels
    // 0, 0 and 1.
    const auto last = [size, first](int t) {
        return size >= kIconSize ? first(t) : ((t + 1) * kIconSize + size - 1) / size - 1;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Only a strictly stronger pixel replaces it, so the first of equals wins and an area
            // of transparent pixels stays transparent.
            IconPixel strongest{0, true};
            for (int gy = first(y); gy <= last(y); ++gy)
                for (int gx = first(x); gx <= last(x); ++gx)
                    if (strength(grid[gy * kIconSize + gx]) > strength(strongest))
                        strongest = grid[gy * kIconSize + gx];
            out[std::size_t(y) * size + x] = strongest;
        }
    return out;
}

std::string iconSvg(const IconGrid& grid) {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
        "viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize;) {
            const IconPixel pixel = grid[y * kIconSize + x];
            int end = x + 1;
            // Transparent pixels never join a run; each is stepped over alone and draws nothing.
            // Row 7 of the program icon, counted from 0, gives five rectangles, of widths 1, 10,
            // 8, 10 and 1.
            while (end < kIconSize && !grid[y * kIconSize + end].transparent &&
                   !pixel.transparent && grid[y * kIconSize + end].index == pixel.index)
                ++end;
            if (!pixel.transparent)
                svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                       "\" width=\"" + std::to_string(end - x) + "\" height=\"1\" fill=\"" +
                       hexColour(kStandardPalette[pixel.index]) + "\"/>\n";
            x = end;
        }
    return svg + "</svg>\n";
}
