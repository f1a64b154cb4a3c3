// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// One glyph of a label as ink on paper, cropped to its ink, row by row.
struct GlyphInk {
    int width = 0, height = 0;
    std::vector<bool> ink;

    bool at(int x, int y) const { return ink[std::size_t(y) * width + x]; }
};

// The character in Liberation Sans at the given pixel size, hinted and without smoothing, so
// that its strokes have hard edges like the rest of the drawing. Each front end renders it in
// its own way: Qt's in drawing/qt/ (which needs a QGuiApplication), the browser's in web/.
GlyphInk renderLabelGlyph(char character, int pixelSize);
