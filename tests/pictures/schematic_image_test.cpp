// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box of the schematic in a panel, as the window holds it: placement, clipping, the
// single decoding, and a damaged picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jerror.h>
#include <jpeglib.h>

#include "resources/pictures.h"
#include "schematic/jpeg_decoder.h"
#include "schematic/schematic_image.h"
#include "schematic/schematic_picture.h"

namespace {

constexpr QSize kPictureSize(463, 199);
constexpr QPoint kImageCorner(32, 8);
const QColor kPanelColour(0xD4, 0xD0, 0xC8);

// A window with the top panel of the main window's size, the box in it where the window has
// it, and an edit field below the window.
struct Window {
    Window(const QByteArray& jpeg, QSize boxSize) {
        widget.resize(538, 260);
        panel = new QWidget(&widget);
        panel->setGeometry(0, 0, 538, 217);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, kPanelColour);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
        image = new SchematicImage(jpeg, panel);
        image->setGeometry(QRect(kImageCorner, boxSize));
        edit = new QLineEdit(&widget);
        edit->setGeometry(32, 225, 100, 24);
    }

    QWidget widget;
    QWidget* panel;
    SchematicImage* image;
    QLineEdit* edit;
};

struct PlacementCase {
    const char* name;
    QSize box;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlacementCase& testCase, std::ostream* out) { *out << testCase.name; }

class SchematicPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Inside the box the picture appears pixel for pixel from the box's corner, as far as both
// reach; the rest of the box and everything outside it shows the panel.
TEST_P(SchematicPlacement, DrawsAtNaturalSizeFromTheCornerClippedToTheBox) {
    Window window(schematicJpeg(), GetParam().box);
    const QImage shown = window.panel->grab().toImage();
    const QImage& picture = window.image->picture();
    ASSERT_EQ(picture.size(), kPictureSize);

    const QRect box(kImageCorner, GetParam().box);
    const QRect drawn = box.intersected(QRect(kImageCorner, kPictureSize));
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint point(x, y);
            if (!drawn.contains(point)) {
                if (shown.pixel(point) != kPanelColour.rgb() && ++wrong <= 5)
                    ADD_FAILURE() << "panel colour expected at (" << x << "," << y << ")";
            } else if (shown.pixel(point) != picture.pixel(point - kImageCorner) && ++wrong <= 5) {
                ADD_FAILURE() << "picture expected at (" << x << "," << y << ")";
            }
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(, SchematicPlacement,
                         ::testing::Values(PlacementCase{"LayoutSizeLeaves2PixelStrip", {465, 201}},
                                           PlacementCase{"SmallerBoxCutsThePictureOff", {300, 120}},
                                           PlacementCase{"LargerBoxDoesNotStretch", {500, 209}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DepthCase {
    int displayDepth;
    QImage::Format format;
};

void PrintTo(const DepthCase& testCase, std::ostream* out) {
    *out << "display depth " << testCase.displayDepth;
}

class PictureForDisplay : public ::testing::TestWithParam<DepthCase> {};

// Deep displays get 24 bits a pixel; those of 8 bits or fewer an 8-bit image whose palette of at
// most 236 colours still gives every part of the drawing its colour.
TEST_P(PictureForDisplay, HasTheImageKindOfItsDepth) {
    const QImage picture = decodePicture(schematicJpeg(), GetParam().displayDepth);
    EXPECT_EQ(picture.size(), kPictureSize);
    EXPECT_EQ(picture.format(), GetParam().format);
    if (picture.format() == QImage::Format_Indexed8) {
        EXPECT_LE(picture.colorCount(), 236);
        EXPECT_GT(picture.colorCount(), 2);
    }
    struct Sample {
        QPoint at;
        QColor colour;
    };
    const Sample samples[] = {
        {{100, 150}, Qt::white}, {{1, 100}, Qt::black}, {{230, 65}, Qt::green}};
    for (const Sample& sample : samples) {
        const QColor shown = picture.pixelColor(sample.at);
        EXPECT_LE(std::abs(shown.red() - sample.colour.red()) +
                      std::abs(shown.green() - sample.colour.green()) +
                      std::abs(shown.blue() - sample.colour.blue()),
                  48)
            << "at " << sample.at.x() << "," << sample.at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PictureForDisplay,
    ::testing::Values(DepthCase{1, QImage::Format_Indexed8}, DepthCase{8, QImage::Format_Indexed8},
                      DepthCase{16, QImage::Format_RGB888}, DepthCase{24, QImage::Format_RGB888},
                      DepthCase{32, QImage::Format_RGB888}),
    [](const auto& info) { return "Depth" + std::to_string(info.param.displayDepth); });

TEST(SchematicImage, DecodesOnTheFirstPaintOnly) {
    Window window(schematicJpeg(), {465, 201});
    EXPECT_TRUE(window.image->picture().isNull()) << "decoded before it was painted";

    window.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.widget));
    window.image->repaint();
    const qint64 firstDecoding = window.image->picture().cacheKey();
    ASSERT_FALSE(window.image->picture().isNull());

    for (int i = 0; i < 3; ++i) {
        window.widget.hide();  // as when another window covers it and goes away
        window.widget.show();
        window.image->repaint();
        QApplication::processEvents();
        EXPECT_EQ(window.image->picture().cacheKey(), firstDecoding) << "decoded again";
    }
}

// Handles the events that are waiting, and those they post in turn (a box shown from a paint).
void runPendingEvents() {
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// The picture reports its failure once, with libjpeg's code, after the paint (the window opens
// its error box then); the box stays empty and the window goes on.
TEST(SchematicImage, DamagedPictureIsReportedOnceAfterThePaintAndTheWindowGoesOn) {
    QByteArray damaged = schematicJpeg();
    damaged[1] = 0;  // no start-of-image marker
    Window window(damaged, {465, 201});
    QStringList reports;
    bool reportedWhilePainting = false;
    QObject::connect(
        window.image, &SchematicImage::decodingFailed, [&](const std::exception_ptr& error) {
            reportedWhilePainting = reportedWhilePainting || window.image->paintingActive();
            try {
                std::rethrow_exception(error);
            } catch (const EJPEG& jpegError) {
                reports << QString::fromStdString(jpegError.what());
            }
        });

    window.widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.widget));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }));
    window.image->repaint();
    window.image->update();
    runPendingEvents();

    EXPECT_EQ(reports, QStringList{QStringLiteral("JPEG error #%1").arg(JERR_NO_SOI)});
    EXPECT_FALSE(reportedWhilePainting);
    EXPECT_TRUE(window.image->picture().isNull());
    const QImage shown = window.panel->grab().toImage();
    EXPECT_EQ(shown.pixel(kImageCorner + QPoint(200, 60)), kPanelColour.rgb()) << "empty box";

    window.edit->setFocus();
    QTest::keyClicks(window.edit, "50");
    EXPECT_EQ(window.edit->text(), QStringLiteral("50"));
}

}  // namespace
