// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic's label glyphs in the browser: the page renders them in its font, Liberation
// Sans's letters renamed Ferrowid Sans (Module.renderLabelGlyph), and hands back the ink.
#include <emscripten/val.h>

#include "drawing/label_font.h"

GlyphInk renderLabelGlyph(char character, int pixelSize) {
    using emscripten::val;
    const val rendered =
        val::module_property("renderLabelGlyph")(std::string(1, character), pixelSize);
    GlyphInk glyph;
    glyph.width = rendered["width"].as<int>();
    glyph.height = rendered["height"].as<int>();
    const std::vector<int> ink =
        emscripten::vecFromJSArray<int>(val::global("Array")["from"](rendered["ink"]));
    glyph.ink.assign(ink.begin(), ink.end());
    return glyph;
}
