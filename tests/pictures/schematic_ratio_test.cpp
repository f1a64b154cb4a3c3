// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic drawn for screens of device pixel ratio 1.25, 1.5 and 2: lines of one width in
// the picture keep one width, and the labels stand where the ratio puts them.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <vector>

#include "drawing/schematic_drawing.h"
#include "resources/pictures.h"
#include "schematic/schematic_image.h"
#include "schematic/schematic_picture.h"

namespace {

class SchematicAtRatio : public ::testing::TestWithParam<double> {
  protected:
    double ratio() const { return GetParam(); }

    // A screen pixel inside the picture's pixel (x, y).
    int onScreen(int at) const { return int((at + 0.5) * ratio()); }

    bool isBlack(int x, int y) const {
        return x >= 0 && y >= 0 && x < picture_.width() && y < picture_.height() &&
               picture_.at(x, y) == kBlack;
    }

    // The length of the black run across the line that the picture has at (x, y), measured
    // down a column or along a row; the line may stand a screen pixel off the point.
    int runThrough(int x, int y, bool downward) const {
        const int dx = downward ? 0 : 1, dy = downward ? 1 : 0;
        for (int offset : {0, -1, 1}) {
            int startX = x + offset * dx, startY = y + offset * dy;
            if (!isBlack(startX, startY))
                continue;
            while (isBlack(startX - dx, startY - dy))
                startX -= dx, startY -= dy;
            int length = 0;
            while (isBlack(startX + length * dx, startY + length * dy))
                ++length;
            return length;
        }
        return 0;
    }

    // The black run that borders the green at (x, y), walking from it the given way.
    int outlineFrom(int x, int y, int dx, int dy) const {
        EXPECT_EQ(picture_.at(x, y), kGreen) << "no resistor body at (" << x << "," << y << ")";
        while (picture_.at(x, y) == kGreen)
            x += dx, y += dy;
        int length = 0;
        while (isBlack(x, y))
            ++length, x += dx, y += dy;
        return length;
    }

    // Every width measured must be the same, and the picture's width times the ratio rounded
    // one way or the other.
    void expectOneWidth(const std::vector<int>& widths, int pictureWidth, const char* what) const {
        const double scaled = pictureWidth * ratio();
        for (int width : widths) {
            EXPECT_EQ(width, widths.front()) << what;
            EXPECT_TRUE(width == int(std::floor(scaled)) || width == int(std::ceil(scaled)))
                << what << ": " << width << " for " << scaled;
        }
    }

    const Raster picture_ = drawSchematic(GetParam());
};

TEST_P(SchematicAtRatio, PictureHasTheScreenSizeOfTheLogicalOne) {
    EXPECT_NEAR(picture_.width(), kSchematicWidth * ratio(), 0.5);
    EXPECT_NEAR(picture_.height(), kSchematicHeight * ratio(), 0.5);
}

TEST_P(SchematicAtRatio, OnePixelLinesHaveOneWidth) {
    std::vector<int> widths;
    for (int x : {60, 100, 180, 280, 380})  // the main wire
        widths.push_back(runThrough(onScreen(x), onScreen(67), true));
    for (int x : {142, 321})  // the shunt wires, above and below their resistors
        for (int y : {80, 90, 150, 170})
            widths.push_back(runThrough(onScreen(x), onScreen(y), false));
    for (int x : {100, 300})  // the frame
        for (int y : {1, 198})
            widths.push_back(runThrough(onScreen(x), onScreen(y), true));
    for (int y : {50, 150})
        for (int x : {1, 462})
            widths.push_back(runThrough(onScreen(x), onScreen(y), false));
    expectOneWidth(widths, 1, "1-px line");
}

TEST_P(SchematicAtRatio, ResistorOutlinesHaveOneWidth) {
    struct Body {
        int x, y;  // a point of the green body clear of the wires
    };
    std::vector<int> widths;
    for (Body body : {Body{230, 60}, Body{136, 120}, Body{315, 120}})
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            widths.push_back(outlineFrom(onScreen(body.x), onScreen(body.y), dx, dy));
    expectOneWidth(widths, 2, "resistor outline");
}

TEST_P(SchematicAtRatio, GroundBarsHaveOneHeight) {
    std::vector<int> heights;
    for (int x : {125, 141, 158, 304, 320, 337})
        heights.push_back(runThrough(onScreen(x), onScreen(179), true));
    expectOneWidth(heights, 4, "ground bar");
}

TEST_P(SchematicAtRatio, LabelsStandWhereTheRatioPutsThem) {
    struct Label {
        const char* text;
        int x0, y0, x1, y1;  // ink box in the picture
    };
    const Label labels[] = {
        {"We", 22, 30, 55, 46},   {"Wy", 409, 30, 441, 51},  {"R2", 213, 21, 238, 37},
        {"R1", 90, 96, 112, 112}, {"R3", 344, 96, 369, 112},
    };
    // The box is sought in a margin around where it should be, clear of every other element.
    constexpr int kMargin = 4;
    for (const Label& label : labels) {
        int left = picture_.width(), top = picture_.height(), right = -1, bottom = -1;
        for (int y = onScreen(label.y0 - kMargin); y <= onScreen(label.y1 + kMargin); ++y)
            for (int x = onScreen(label.x0 - kMargin); x <= onScreen(label.x1 + kMargin); ++x)
                if (isBlack(x, y)) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        SCOPED_TRACE(label.text);
        EXPECT_NEAR(left, label.x0 * ratio(), 1.0);
        EXPECT_NEAR(top, label.y0 * ratio(), 1.0);
        // The glyphs are the font's own at the larger size, so the far corner is only near: the
        // font's "1" has a foot that the picture's leaves out, which widens "R1" by a fifth.
        const double width = (label.x1 - label.x0 + 1) * ratio();
        const double height = (label.y1 - label.y0 + 1) * ratio();
        EXPECT_NEAR(right - left + 1, width, std::max(2.0, 0.2 * width));
        EXPECT_NEAR(bottom - top + 1, height, std::max(2.0, 0.1 * height));
    }
}

INSTANTIATE_TEST_SUITE_P(, SchematicAtRatio, ::testing::Values(1.25, 1.5, 2.0),
                         [](const auto& info) {
                             return "Ratio" + std::to_string(int(info.param * 100));
                         });

// Run with QT_SCALE_FACTOR set (see CMakeLists.txt): on such a screen the box shows the drawing
// made for the screen's ratio times the window's shrink, not the JPEG enlarged; where that
// product is 1 (a window laid out at half size on a screen of twice the density) the stored
// picture, pixel for pixel, on half as many logical pixels.
class SchematicOnScreen : public ::testing::TestWithParam<double> {};

TEST_P(SchematicOnScreen, ShowsThePictureMadeForTheScreenRatioTimesTheShrink) {
    QWidget panel;
    panel.resize(465, 201);
    SchematicImage image(schematicJpeg(), &panel);
    image.setGeometry(0, 0, 465, 201);
    const double ratio = image.devicePixelRatioF();
    if (ratio == 1.0)
        GTEST_SKIP() << "the screen's device pixel ratio is 1";
    // The shrink that makes the product 1 on this screen.
    const double shrink = GetParam() == 0.0 ? 1.0 / ratio : GetParam();
    const double product = ratio * shrink;
    image.setScale(shrink);

    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage expected = product == 1.0 ? decodePicture(schematicJpeg(), image.depth())
                                           : drawPictureForRatio(product);
    SCOPED_TRACE(product);
    ASSERT_GE(shown.width(), expected.width());
    ASSERT_GE(shown.height(), expected.height());
    EXPECT_EQ(shown.copy(0, 0, expected.width(), expected.height()),
              expected.convertToFormat(QImage::Format_RGB888));
    // Nothing of the picture beyond its size: the box's own background to the right of it.
    const QColor background = shown.pixelColor(shown.width() - 1, 0);
    EXPECT_EQ(shown.pixelColor(expected.width(), 0), background);
}

INSTANTIATE_TEST_SUITE_P(, SchematicOnScreen, ::testing::Values(1.0, 0.75, 0.5, 0.0),
                         [](const auto& info) {
                             return info.param == 0.0
                                        ? std::string("ShrinkToAProductOf1")
                                        : "Shrink" + std::to_string(int(info.param * 100));
                         });

// A window laid out smaller than its design, to fit a small screen, shows the schematic at the
// same scale, drawn anew for it rather than the JPEG cut off or shrunk.
TEST(SchematicScaledDown, ShowsTheDrawingMadeForItsScale) {
    constexpr double kScale = 0.75;
    QWidget panel;
    panel.resize(465, 201);
    SchematicImage image(schematicJpeg(), &panel);
    image.setGeometry(0, 0, 349, 151);
    image.setScale(kScale);

    const QImage shown = image.grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage drawn = drawPictureForRatio(image.devicePixelRatioF() * kScale);
    ASSERT_GE(shown.width(), drawn.width());
    ASSERT_GE(shown.height(), drawn.height());
    EXPECT_EQ(shown.copy(0, 0, drawn.width(), drawn.height()),
              drawn.convertToFormat(QImage::Format_RGB888).copy());
    EXPECT_TRUE(image.picture().isNull()) << "the JPEG was decoded as well";
}

}  // namespace
