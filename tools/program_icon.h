// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The program icon MAINICON: the schematic in miniature, 32 x 32 pixels in black and green on a
// transparent background, with colours from the standard 16-colour palette.
inline constexpr int kIconSize = 32;

struct PaletteColour {
    std::uint8_t red, green, blue;
};

// The standard 16-colour palette in index order.
inline constexpr std::array<PaletteColour, 16> kStandardPalette{{
    {0, 0, 0},        // black
    {128, 0, 0},      // dark red
    {0, 128, 0},      // dark green
    {128, 128, 0},    // dark yellow
    {0, 0, 128},      // dark blue
    {128, 0, 128},    // dark magenta
    {0, 128, 128},    // dark cyan
    {128, 128, 128},  // grey
    {192, 192, 192},  // light grey
    {255, 0, 0},      // red
    {0, 255, 0},      // green
    {255, 255, 0},    // yellow
    {0, 0, 255},      // blue
    {255, 0, 255},    // magenta
    {0, 255, 255},    // cyan
    {255, 255, 255},  // white
}};

struct IconPixel {
    std::uint8_t index;  // into kStandardPalette; 0 where transparent
    bool transparent;
};

// Pixels row by row from the top, left to right.
std::array<IconPixel, kIconSize * kIconSize> drawProgramIcon();

// The icon as a Windows .ico file: one 4-bit image with its 1-bit transparency mask.
std::vector<std::uint8_t> encodeIco(const std::array<IconPixel, kIconSize * kIconSize>& pixels);
