// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// One glyph of the schematic's labels, cropped to its ink: '#' is ink, '.' is paper.
struct Glyph {
    char character;
    std::span<const std::string_view> rows;

    int width() const { return int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

// The glyphs of "We", "Wy", "R1", "R2" and "R3", one per character.
std::span<const Glyph> labelGlyphs();
