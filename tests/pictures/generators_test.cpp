// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures are exactly what the generators in tools/ make: nobody has to trust a
// binary file that cannot be read in review.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <vector>

#include "drawing/schematic_drawing.h"
#include "resources/pictures.h"
#include "tools/icon_image.h"
#include "tools/icon_sizes.h"
#include "tools/jpeg_encoder.h"
#include "tools/program_icon.h"

namespace {

std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::vector<std::uint8_t> committedFile(const QString& name) {
    QFile file(QStringLiteral(FERROWID_RESOURCES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return bytesOf(file.readAll());
}

QString hicolorIcon(const QString& size, const char* suffix) {
    return QStringLiteral("icons/hicolor/%1/apps/%2.%3").arg(size, kApplicationId, suffix);
}

TEST(Generators, SchematicGeneratorYieldsTheBuiltInJpeg) {
    EXPECT_EQ(encodeJpeg(drawSchematic()), bytesOf(schematicJpeg()));
}

TEST(Generators, IconGeneratorYieldsTheCommittedIco) {
    EXPECT_EQ(encodeIco(drawProgramIcon()), committedFile("ferrowid.ico"));
}

// The PNGs are compared by their pixels: another zlib may pack the same picture differently.
TEST(Generators, IconGeneratorYieldsTheCommittedHicolorIcons) {
    for (int size : kDesktopIconSizes) {
        const QString name = hicolorIcon(QStringLiteral("%1x%1").arg(size), "png");
        const std::vector<std::uint8_t> png = committedFile(name);
        const QImage committed = QImage::fromData(png.data(), int(png.size()), "PNG")
                                     .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(committed, iconImage(resizeIcon(drawProgramIcon(), size), size))
            << name.toStdString();
    }
    const std::string svg = iconSvg(drawProgramIcon());
    EXPECT_EQ(committedFile(hicolorIcon("scalable", "svg")),
              std::vector<std::uint8_t>(svg.begin(), svg.end()));
}

}  // namespace
