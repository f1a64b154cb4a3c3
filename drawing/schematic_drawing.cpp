// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/schematic_drawing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "drawing/label_font.h"
#include "drawing/label_glyphs.h"

namespace {

// A run of black pixels in one row.
struct Run {
    int y, x0, x1;
};

// The input terminal, a ring with a white centre; the output terminal is the same ring.
// clang-format off
constexpr Run kTerminalRing[] = {
    {61, 39, 43},
    {62, 38, 44},
    {63, 37, 39}, {63, 43, 45},
    {64, 36, 38}, {64, 44, 46},
    {65, 36, 37}, {65, 45, 46},
    {66, 36, 37}, {66, 45, 46},
    {67, 36, 37}, {67, 45, 46},
    {68, 36, 38}, {68, 44, 46},
    {69, 37, 45},
    {70, 38, 44},
};
// clang-format on
constexpr int kOutputRingRight = 379;
constexpr int kOutputRingUp = 1;

// The junction dots where the shunt resistors meet the main wire.
constexpr Run kLeftDot[] = {
    {61, 140, 143}, {62, 139, 144}, {63, 138, 145}, {64, 137, 146}, {65, 137, 146},
    {66, 137, 146}, {67, 137, 146}, {68, 138, 145}, {69, 139, 144}, {70, 140, 143},
};
constexpr Run kRightDot[] = {
    {62, 318, 321}, {63, 317, 322}, {64, 316, 323}, {65, 315, 324}, {66, 315, 324},
    {67, 315, 324}, {68, 316, 323}, {69, 317, 322}, {70, 318, 321},
};

struct Box {
    int x0, y0, x1, y1;
};

// Resistors by their outer box: a 2-px black outline around a green body.
constexpr Box kR2{207, 56, 254, 75};
constexpr Box kR1{132, 94, 151, 141};
constexpr Box kR3{311, 94, 330, 141};

constexpr Box kLeftGroundBar{123, 178, 160, 181};
constexpr Box kRightGroundBar{302, 178, 339, 181};

// Each glyph of a label sits with its ink box's top-left corner here. The glyphs are placed one
// by one because the picture sets them tighter than any font's advances would ("W" and "y" of
// "Wy" even share a column).
struct PlacedGlyph {
    char character;
    int x, y;
};
constexpr PlacedGlyph kLabelGlyphs[] = {
    {'W', 22, 30},  {'e', 45, 34},   // "We", above the input terminal
    {'W', 409, 30}, {'y', 431, 34},  // "Wy", above the output terminal
    {'R', 213, 21}, {'2', 228, 21},  // "R2", above R2
    {'R', 90, 96},  {'1', 107, 96},  // "R1", left of R1
    {'R', 344, 96}, {'3', 359, 96},  // "R3", right of R3
};

// Picture coordinates taken to a screen of the given device pixel ratio. An edge of a pixel
// goes where the ratio puts it; a size is rounded on its own, so that every line or box of one
// size in the picture keeps one size on the screen.
class Scale {
  public:
    explicit Scale(double ratio) : ratio_(ratio) {}

    bool isOne() const { return ratio_ == 1.0; }
    int edge(int at) const { return int(std::floor(at * ratio_ + 0.5)); }
    int size(int pixels) const { return std::max(1, int(std::floor(pixels * ratio_ + 0.5))); }
    int labelPixelSize() const { return size(kLabelPixelSize); }

  private:
    static constexpr int kLabelPixelSize = 24;
    double ratio_;
};

// Draws on a picture of the screen's pixels, in the picture's own coordinates.
class ScaledDrawing {
  public:
    explicit ScaledDrawing(double ratio)
        : scale_(ratio),
          picture_(scale_.edge(kSchematicWidth), scale_.edge(kSchematicHeight), kWhite) {}

    Raster&& result() { return std::move(picture_); }

    // A box given by its corner and size.
    void box(const Box& box, Rgb colour, int inset = 0) {
        const int x = scale_.edge(box.x0), y = scale_.edge(box.y0);
        const int width = scale_.size(box.x1 - box.x0 + 1);
        const int height = scale_.size(box.y1 - box.y0 + 1);
        const int border = inset ? scale_.size(inset) : 0;
        picture_.fill(x + border, y + border, x + width - 1 - border, y + height - 1 - border,
                      colour);
    }

    // A 1-px line: its length runs from edge to edge, its width is that of every such line.
    // Drawn smaller than the picture, the last row or column may round onto the picture's
    // edge; the line then stays just inside it.
    void horizontalLine(int y, int x0, int x1) {
        const int top = std::min(scale_.edge(y), picture_.height() - scale_.size(1));
        picture_.fill(scale_.edge(x0), top, scale_.edge(x1 + 1) - 1, top + scale_.size(1) - 1,
                      kBlack);
    }
    void verticalLine(int x, int y0, int y1) {
        const int left = std::min(scale_.edge(x), picture_.width() - scale_.size(1));
        picture_.fill(left, scale_.edge(y0), left + scale_.size(1) - 1, scale_.edge(y1 + 1) - 1,
                      kBlack);
    }

    // A shape the picture gives row by row: in the picture exactly so, on another screen as
    // the ellipse filling the shape's box, with an optional ellipse of white inside it that is
    // the box less a border of the given width.
    void roundShape(std::span<const Run> runs, const Box& box, int ringWidth, int right = 0,
                    int down = 0) {
        if (scale_.isOne()) {
            for (const Run& run : runs)
                picture_.fill(run.x0 + right, run.y + down, run.x1 + right, run.y + down, kBlack);
            return;
        }
        const Box moved{box.x0 + right, box.y0 + down, box.x1 + right, box.y1 + down};
        ellipse(moved, 0, kBlack);
        if (ringWidth)
            ellipse(moved, scale_.size(ringWidth), kWhite);
    }

    // A label's glyph with the top-left corner of its ink where the picture has it.
    void glyph(const PlacedGlyph& placed) {
        const int x = scale_.edge(placed.x), y = scale_.edge(placed.y);
        if (scale_.isOne()) {
            const Glyph& stored = glyphFor(placed.character);
            for (int row = 0; row < stored.height(); ++row)
                for (int column = 0; column < stored.width(); ++column)
                    if (stored.rows[row][column] == '#')
                        picture_.set(x + column, y + row, kBlack);
            return;
        }
        const GlyphInk rendered = renderLabelGlyph(placed.character, scale_.labelPixelSize());
        for (int row = 0; row < rendered.height; ++row)
            for (int column = 0; column < rendered.width; ++column)
                if (rendered.at(column, row))
                    picture_.set(x + column, y + row, kBlack);
    }

  private:
    // Fills the ellipse inscribed in the box less a border, by the pixels whose centres it
    // holds.
    void ellipse(const Box& box, int border, Rgb colour) {
        const int x = scale_.edge(box.x0) + border, y = scale_.edge(box.y0) + border;
        const int width = scale_.size(box.x1 - box.x0 + 1) - 2 * border;
        const int height = scale_.size(box.y1 - box.y0 + 1) - 2 * border;
        const double radiusX = width / 2.0, radiusY = height / 2.0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const double dx = (column + 0.5 - radiusX) / radiusX;
                const double dy = (row + 0.5 - radiusY) / radiusY;
                if (dx * dx + dy * dy <= 1.0)
                    picture_.set(x + column, y + row, colour);
            }
    }

    static const Glyph& glyphFor(char character) {
        for (const Glyph& glyph : labelGlyphs())
            if (glyph.character == character)
                return glyph;
        throw std::logic_error(std::string("no glyph for ") + character);
    }

    Scale scale_;
    Raster picture_;
};

constexpr Box kInputRing{36, 61, 46, 70};
constexpr Box kLeftDotBox{137, 61, 146, 70};
constexpr Box kRightDotBox{315, 62, 324, 70};
constexpr int kRingWidth = 2;
constexpr int kOutlineWidth = 2;
constexpr int kMainWireY = 67;

}  // namespace

Raster drawSchematic() { return drawSchematic(1.0); }

Raster drawSchematic(double ratio) {
    ScaledDrawing picture(ratio);

    // The frame leaves column 0 and row 0 white.
    picture.horizontalLine(1, 1, 462);
    picture.horizontalLine(198, 1, 462);
    picture.verticalLine(1, 1, 198);
    picture.verticalLine(462, 1, 198);

    // The main wire: from two pixels after the input ring to R2, and from one pixel after R2
    // into the output ring, which is drawn over its end.
    picture.horizontalLine(kMainWireY, 49, kR2.x0 - 1);
    picture.horizontalLine(kMainWireY, kR2.x1 + 2, 414 + kRingWidth);

    // Each shunt wire runs in the right-hand one of its resistor's two middle columns, from the
    // main wire through its junction dot and resistor, both drawn over it, to its ground bar.
    picture.verticalLine((kR1.x0 + kR1.x1 + 1) / 2, kMainWireY, kLeftGroundBar.y0 - 1);
    picture.verticalLine((kR3.x0 + kR3.x1 + 1) / 2, kMainWireY, kRightGroundBar.y0 - 1);

    picture.roundShape(kTerminalRing, kInputRing, kRingWidth);
    picture.roundShape(kTerminalRing, kInputRing, kRingWidth, kOutputRingRight, -kOutputRingUp);
    picture.roundShape(kLeftDot, kLeftDotBox, 0);
    picture.roundShape(kRightDot, kRightDotBox, 0);

    for (const Box& resistor : {kR2, kR1, kR3}) {
        picture.box(resistor, kBlack);
        picture.box(resistor, kGreen, kOutlineWidth);
    }
    for (const Box& bar : {kLeftGroundBar, kRightGroundBar})
        picture.box(bar, kBlack);

    for (const PlacedGlyph& glyph : kLabelGlyphs)
        picture.glyph(glyph);
    return picture.result();
}
