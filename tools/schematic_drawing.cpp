#include "schematic_drawing.h"

#include <span>
#include <stdexcept>
#include <string>

#include "label_glyphs.h"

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

void drawRuns(Raster& picture, std::span<const Run> runs, int right = 0, int down = 0) {
    for (const Run& run : runs)
        picture.fill(run.x0 + right, run.y + down, run.x1 + right, run.y + down, kBlack);
}

void drawResistor(Raster& picture, const Box& outer) {
    picture.fill(outer.x0, outer.y0, outer.x1, outer.y1, kBlack);
    picture.fill(outer.x0 + 2, outer.y0 + 2, outer.x1 - 2, outer.y1 - 2, kGreen);
}

// The wire down from a junction dot, through its shunt resistor, to its ground bar.
void drawShuntWire(Raster& picture, int x, const Box& resistor, const Box& groundBar) {
    picture.fill(x, 71, x, resistor.y0 - 1, kBlack);
    picture.fill(x, resistor.y1 + 1, x, groundBar.y0 - 1, kBlack);
}

const Glyph& glyphFor(char character) {
    for (const Glyph& glyph : labelGlyphs())
        if (glyph.character == character)
            return glyph;
    throw std::logic_error(std::string("no glyph for ") + character);
}

void drawGlyph(Raster& picture, const PlacedGlyph& placed) {
    const Glyph& glyph = glyphFor(placed.character);
    for (int row = 0; row < glyph.height(); ++row)
        for (int column = 0; column < glyph.width(); ++column)
            if (glyph.rows[row][column] == '#')
                picture.set(placed.x + column, placed.y + row, kBlack);
}

}  // namespace

Raster drawSchematic() {
    Raster picture(kSchematicWidth, kSchematicHeight, kWhite);

    // The frame leaves column 0 and row 0 white.
    picture.fill(1, 1, 462, 198, kBlack);
    picture.fill(2, 2, 461, 197, kWhite);

    drawRuns(picture, kTerminalRing);
    drawRuns(picture, kTerminalRing, kOutputRingRight, -kOutputRingUp);

    // The main wire: from two pixels after the input ring to R2, and from one pixel after R2
    // into the output ring.
    picture.fill(49, 67, kR2.x0 - 1, 67, kBlack);
    picture.fill(kR2.x1 + 2, 67, 414, 67, kBlack);

    drawRuns(picture, kLeftDot);
    drawRuns(picture, kRightDot);

    drawResistor(picture, kR2);
    drawResistor(picture, kR1);
    drawResistor(picture, kR3);

    // Each shunt wire runs in the right-hand one of its resistor's two middle columns.
    drawShuntWire(picture, (kR1.x0 + kR1.x1 + 1) / 2, kR1, kLeftGroundBar);
    drawShuntWire(picture, (kR3.x0 + kR3.x1 + 1) / 2, kR3, kRightGroundBar);
    for (const Box& bar : {kLeftGroundBar, kRightGroundBar})
        picture.fill(bar.x0, bar.y0, bar.x1, bar.y1, kBlack);

    for (const PlacedGlyph& glyph : kLabelGlyphs)
        drawGlyph(picture, glyph);
    return picture;
}
