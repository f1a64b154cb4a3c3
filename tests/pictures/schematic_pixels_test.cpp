// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every pixel of the schematic that the drawing's tables define, checked in the picture as drawn
// and as the program decodes it from the stored JPEG.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/label_glyphs.h"
#include "drawing/schematic_drawing.h"
#include "resources/pictures.h"
#include "schematic/jpeg_decoder.h"

namespace {

constexpr int kWidth = 463;
constexpr int kHeight = 199;

enum class Ink { White, Black, Green };

struct Colour {
    int red, green, blue;
};
constexpr Colour kInkColour[] = {{255, 255, 255}, {0, 0, 0}, {0, 255, 0}};

struct Box {
    int x0, y0, x1, y1;
};

// The drawing, element by element, painted in this order over a white background.
struct Area {
    Ink ink;
    Box box;
};

std::vector<Area> ringRows(int right, int down) {
    const Box rows[] = {
        {39, 61, 43, 61}, {38, 62, 44, 62}, {37, 63, 39, 63}, {43, 63, 45, 63},
        {36, 64, 38, 64}, {44, 64, 46, 64}, {36, 65, 37, 67}, {45, 65, 46, 67},
        {36, 68, 38, 68}, {44, 68, 46, 68}, {37, 69, 45, 69}, {38, 70, 44, 70},
    };
    std::vector<Area> areas;
    for (const Box& row : rows)
        areas.push_back(
            {Ink::Black, {row.x0 + right, row.y0 + down, row.x1 + right, row.y1 + down}});
    return areas;
}

std::vector<Area> drawingAreas() {
    std::vector<Area> areas = {
        // Frame.
        {Ink::Black, {1, 1, 1, 198}},
        {Ink::Black, {462, 1, 462, 198}},
        {Ink::Black, {1, 1, 462, 1}},
        {Ink::Black, {1, 198, 462, 198}},
        // Main wire.
        {Ink::Black, {49, 67, 206, 67}},
        {Ink::Black, {256, 67, 414, 67}},
        // Left junction dot.
        {Ink::Black, {140, 61, 143, 61}},
        {Ink::Black, {139, 62, 144, 62}},
        {Ink::Black, {138, 63, 145, 63}},
        {Ink::Black, {137, 64, 146, 67}},
        {Ink::Black, {138, 68, 145, 68}},
        {Ink::Black, {139, 69, 144, 69}},
        {Ink::Black, {140, 70, 143, 70}},
        // Right junction dot.
        {Ink::Black, {318, 62, 321, 62}},
        {Ink::Black, {317, 63, 322, 63}},
        {Ink::Black, {316, 64, 323, 64}},
        {Ink::Black, {315, 65, 324, 67}},
        {Ink::Black, {316, 68, 323, 68}},
        {Ink::Black, {317, 69, 322, 69}},
        {Ink::Black, {318, 70, 321, 70}},
        // R2, R1 and R3: outer box, then the green body inside the 2-px outline.
        {Ink::Black, {207, 56, 254, 75}},
        {Ink::Green, {209, 58, 252, 73}},
        {Ink::Black, {132, 94, 151, 141}},
        {Ink::Green, {134, 96, 149, 139}},
        {Ink::Black, {311, 94, 330, 141}},
        {Ink::Green, {313, 96, 328, 139}},
        // Vertical wires.
        {Ink::Black, {142, 71, 142, 93}},
        {Ink::Black, {142, 142, 142, 177}},
        {Ink::Black, {321, 71, 321, 93}},
        {Ink::Black, {321, 142, 321, 177}},
        // Ground bars.
        {Ink::Black, {123, 178, 160, 181}},
        {Ink::Black, {302, 178, 339, 181}},
    };
    for (const auto& rows : {ringRows(0, 0), ringRows(379, -1)})
        areas.insert(areas.end(), rows.begin(), rows.end());
    return areas;
}

struct Label {
    const char* text;
    Box ink;
    std::vector<int> blankColumns;  // between its glyphs
};
const Label kLabels[] = {
    {"We", {22, 30, 55, 46}, {}},       {"Wy", {409, 30, 441, 51}, {}},
    {"R2", {213, 21, 238, 37}, {227}},  {"R1", {90, 96, 112, 112}, {104, 105, 106}},
    {"R3", {344, 96, 369, 112}, {358}},
};

// The colour every pixel must have; none inside a label's ink box, whose glyph shapes the
// tables leave to the font.
using ExpectedPicture = std::array<std::array<std::optional<Ink>, kWidth>, kHeight>;

const ExpectedPicture& expectedPicture() {
    static const ExpectedPicture picture = [] {
        ExpectedPicture expected;
        for (auto& row : expected)
            row.fill(Ink::White);
        for (const Area& area : drawingAreas())
            for (int y = area.box.y0; y <= area.box.y1; ++y)
                for (int x = area.box.x0; x <= area.box.x1; ++x)
                    expected[y][x] = area.ink;
        for (const Label& label : kLabels)
            for (int y = label.ink.y0; y <= label.ink.y1; ++y)
                for (int x = label.ink.x0; x <= label.ink.x1; ++x)
                    expected[y][x].reset();
        return expected;
    }();
    return picture;
}

// Whether a pixel touches, side or corner, a pixel of another colour or a label.
bool atEdge(int x, int y) {
    const ExpectedPicture& expected = expectedPicture();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight &&
                expected[ny][nx] != expected[y][x])
                return true;
        }
    return false;
}

Ink nearestInk(Colour colour) {
    auto distance = [&](Ink ink) {
        const Colour& pure = kInkColour[int(ink)];
        const int r = colour.red - pure.red, g = colour.green - pure.green,
                  b = colour.blue - pure.blue;
        return r * r + g * g + b * b;
    };
    return std::min({Ink::White, Ink::Black, Ink::Green},
                    [&](Ink a, Ink b) { return distance(a) < distance(b); });
}

int deviation(Colour colour, Ink ink) {
    const Colour& pure = kInkColour[int(ink)];
    return std::max({std::abs(colour.red - pure.red), std::abs(colour.green - pure.green),
                     std::abs(colour.blue - pure.blue)});
}

using PixelSource = std::function<Colour(int x, int y)>;

PixelSource drawnPicture() {
    auto raster = std::make_shared<Raster>(drawSchematic());
    return [raster](int x, int y) {
        const Rgb pixel = raster->at(x, y);
        return Colour{pixel.r, pixel.g, pixel.b};
    };
}

PixelSource decodedPicture(JpegOutput output) {
    const QByteArray jpeg = schematicJpeg();
    auto image = std::make_shared<JpegImage>(decodeJpeg(
        std::span(reinterpret_cast<const std::uint8_t*>(jpeg.data()), std::size_t(jpeg.size())),
        output));
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    return [image](int x, int y) {
        const std::uint8_t* row = image->pixels.get() + image->stride * std::size_t(y);
        if (!image->palette.empty()) {
            const auto& entry = image->palette[row[x]];
            return Colour{entry[0], entry[1], entry[2]};
        }
        return Colour{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    };
}

struct PictureCase {
    const char* name;
    std::function<PixelSource()> source;
    // Largest difference in any channel from the pure colour, measured on the stored JPEG: the
    // compression rings near the edges, a little less away from them.
    int edgeNoise;
    int flatNoise;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PictureCase& testCase, std::ostream* out) { *out << testCase.name; }

class SchematicPixels : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SchematicPixels, EveryDefinedPixelHasItsColourUpToTheNoiseBound) {
    const PixelSource pixel = GetParam().source();
    int misplaced = 0, worstAtEdge = 0, worstElsewhere = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::optional<Ink> expected = expectedPicture()[y][x];
            if (!expected)
                continue;
            const Colour colour = pixel(x, y);
            if (nearestInk(colour) != *expected && ++misplaced <= 10)
                ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << colour.red << ","
                              << colour.green << "," << colour.blue;
            int& worst = atEdge(x, y) ? worstAtEdge : worstElsewhere;
            worst = std::max(worst, deviation(colour, *expected));
        }
    EXPECT_EQ(misplaced, 0);
    EXPECT_LE(worstAtEdge, GetParam().edgeNoise);
    EXPECT_LE(worstElsewhere, GetParam().flatNoise);
}

TEST_P(SchematicPixels, LabelsInkTheirBoxesExactly) {
    const PixelSource pixel = GetParam().source();
    for (const Label& label : kLabels) {
        SCOPED_TRACE(label.text);
        // Search a margin around the box: the ring of white around it is checked above.
        std::optional<Box> ink;
        for (int y = label.ink.y0 - 2; y <= label.ink.y1 + 2; ++y)
            for (int x = label.ink.x0 - 2; x <= label.ink.x1 + 2; ++x)
                if (nearestInk(pixel(x, y)) == Ink::Black)
                    ink = ink ? Box{std::min(ink->x0, x), std::min(ink->y0, y),
                                    std::max(ink->x1, x), std::max(ink->y1, y)}
                              : Box{x, y, x, y};
        ASSERT_TRUE(ink);
        EXPECT_EQ(ink->x0, label.ink.x0);
        EXPECT_EQ(ink->y0, label.ink.y0);
        EXPECT_EQ(ink->x1, label.ink.x1);
        EXPECT_EQ(ink->y1, label.ink.y1);
        for (int x : label.blankColumns)
            for (int y = label.ink.y0; y <= label.ink.y1; ++y)
                EXPECT_EQ(nearestInk(pixel(x, y)), Ink::White) << "at (" << x << "," << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SchematicPixels,
    ::testing::Values(PictureCase{"Drawn", drawnPicture, 0, 0},
                      PictureCase{"Decoded24Bit",
                                  [] { return decodedPicture(JpegOutput::TrueColour); }, 90, 64},
                      PictureCase{"DecodedTo236Colours",
                                  [] { return decodedPicture(JpegOutput::Palette236); }, 96, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// The glyph boxes of the labels: W, e, y, R, 1, 2 and 3 each fill their box, so that placing a
// glyph by its box's corner puts every edge where the picture wants it.
TEST(LabelGlyphs, FillTheirBoxesExactly) {
    struct Size {
        char character;
        int width, height;
    };
    const Size expected[] = {{'W', 23, 17}, {'e', 11, 13}, {'y', 11, 18}, {'R', 14, 17},
                             {'1', 6, 17},  {'2', 11, 17}, {'3', 11, 17}};
    ASSERT_EQ(labelGlyphs().size(), std::size(expected));
    for (const Size& size : expected) {
        SCOPED_TRACE(size.character);
        const auto glyph = std::ranges::find(labelGlyphs(), size.character, &Glyph::character);
        ASSERT_NE(glyph, labelGlyphs().end());
        EXPECT_EQ(glyph->width(), size.width);
        EXPECT_EQ(glyph->height(), size.height);
        auto inkInRow = [&](int y) { return glyph->rows[y].find('#') != std::string_view::npos; };
        auto inkInColumn = [&](int x) {
            return std::ranges::any_of(glyph->rows,
                                       [x](std::string_view row) { return row[x] == '#'; });
        };
        EXPECT_TRUE(inkInRow(0) && inkInRow(glyph->height() - 1));
        EXPECT_TRUE(inkInColumn(0) && inkInColumn(glyph->width() - 1));
    }
}

}  // namespace
