// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon, in every form the program and the desktop use, against the icon's table.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <functional>
#include <vector>

#include "resources/pictures.h"
#include "tools/icon_sizes.h"

namespace {

// Expands a table of coloured pixel runs into a 32 by 32 grid and holds the program icon against
// it. One parameterised test loads the icon from the .ico, from the theme PNG and from the running
// program, reduces each pixel to three values and compares them with the grid. A fixture rereads
// the .ico as raw bytes, to check headers, palette, colour indices and mask without an image
// decoder in between. A separate test covers the sizes the window icon offers.
constexpr int kSize = 32;

// Transparent must stay first: a value-initialised grid relies on it being zero.
enum class Pixel { Transparent, Black, Green };

struct Row {
    int y0, y1;
    // Both ends are included: {12, 19} covers 8 pixels, just as rows y0 to y1 include y1.
    std::vector<std::pair<int, int>> black, green;  // runs of x
};
// clang-format off
const Row kIconTable[] = {
    {5, 5, {{11, 20}}, {}},
    {6, 6, {{0, 2}, {11, 11}, {20, 20}, {29, 31}}, {{12, 19}}},
    {7, 7, {{0, 0}, {2, 11}, {20, 29}, {31, 31}}, {{12, 19}}},
    {8, 8, {{0, 2}, {6, 6}, {11, 11}, {20, 20}, {25, 25}, {29, 31}}, {{12, 19}}},
    {9, 9, {{6, 6}, {11, 20}, {25, 25}}, {}},
    {10, 11, {{6, 6}, {25, 25}}, {}},
    {12, 12, {{4, 8}, {23, 27}}, {}},
    {13, 20, {{4, 4}, {8, 8}, {23, 23}, {27, 27}}, {{5, 7}, {24, 26}}},
    {21, 21, {{4, 8}, {23, 27}}, {}},
    {22, 25, {{6, 6}, {25, 25}}, {}},
    {26, 26, {{4, 8}, {23, 27}}, {}},
};
// clang-format on

using Icon = std::array<std::array<Pixel, kSize>, kSize>;

Icon expectedIcon() {
    Icon icon{};  // transparent
    for (const Row& row : kIconTable)
        for (int y = row.y0; y <= row.y1; ++y) {
            for (auto [x0, x1] : row.black)
                for (int x = x0; x <= x1; ++x)
                    icon[y][x] = Pixel::Black;
            for (auto [x0, x1] : row.green)
                for (int x = x0; x <= x1; ++x)
                    icon[y][x] = Pixel::Green;
        }
    return icon;
}

QByteArray committedFile(const QString& name) {
    QFile file(QStringLiteral(FERROWID_RESOURCES "/") + name);
    // A failed open is reported without stopping, and the caller then gets an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Partial transparency fails the alpha check, and an opaque colour other than black or pure green
// fails the last one; either way a value is still returned, so the scan goes on.
Pixel classify(QRgb colour) {
    if (qAlpha(colour) == 0)
        return Pixel::Transparent;
    EXPECT_EQ(qAlpha(colour), 255);
    if (colour == qRgb(0, 0, 0))
        return Pixel::Black;
    EXPECT_EQ(colour, qRgb(0, 255, 0));
    return Pixel::Green;
}

struct IconForm {
    // Also becomes the suffix of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    // Called in the test body, not at registration, because a QPixmap needs the application object
    // to exist first.
    std::function<QImage()> load;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const IconForm& testCase, std::ostream* out) { *out << testCase.name; }

class ProgramIcon : public ::testing::TestWithParam<IconForm> {};

TEST_P(ProgramIcon, PixelsEqualTheTable) {
    const QImage image = GetParam().load().convertToFormat(QImage::Format_ARGB32);
    // Stops here on a null image or a wrong size, since the loop below would read outside it.
    ASSERT_EQ(image.size(), QSize(kSize, kSize));
    const Icon expected = expectedIcon();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(classify(image.pixel(x, y)), expected[y][x])
                << "at (" << x << "," << y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramIcon,
    ::testing::Values(
        IconForm{"IcoFile", [] { return QImage::fromData(committedFile("ferrowid.ico"), "ICO"); }},
        IconForm{"PngFile",
                 [] {
                     return QImage::fromData(
                         committedFile("icons/hicolor/32x32/apps/org.ferrowid.Ferrowid.png"),
                         "PNG");
                 }},
        IconForm{"WindowIcon", [] { return programIcon().pixmap(kSize, kSize).toImage(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The task bar picks the size it needs instead of scaling the 32-pixel picture; the larger
// theme sizes are for launchers, which read the installed theme.
TEST(WindowIcon, OffersEveryTaskBarSize) {
    const QList<QSize> offered = programIcon().availableSizes();
    // Checks both directions: a listed size up to 64 must be offered, and a larger one must be
    // absent.
    for (int size : kDesktopIconSizes)
        EXPECT_EQ(offered.contains(QSize(size, size)), size <= 64) << size;
}

// The .ico holds one 32 x 32 image of 4 bits a pixel with the standard 16-colour palette and a
// 1-bit mask, read here field by field as Windows reads it.
class IcoFile : public ::testing::Test {
  protected:
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // spoil the values combined below.
    int byteAt(int at) const { return std::uint8_t(ico_.at(at)); }
    int word(int at) const { return byteAt(at) | byteAt(at + 1) << 8; }
    // Low word first: the bytes E8 02 00 00 give 0x2E8, or 744.
    long dword(int at) const { return word(at) | long(word(at + 2)) << 16; }

    const QByteArray ico_ = committedFile("ferrowid.ico");
};

TEST_F(IcoFile, DirectoryAndBitmapHeaderDescribeOne16Colour32By32Image) {
    // The image follows a 6-byte directory header and one 16-byte entry. Its parts are the bitmap
    // header, 16 palette entries of 4 bytes, 32 colour rows of 16 bytes and 32 mask rows of 4
    // bytes: 744 bytes, so the file has 766.
    constexpr int kImage = 22, kImageBytes = 40 + 64 + 512 + 128;
    EXPECT_EQ(ico_.size(), kImage + kImageBytes);
    EXPECT_EQ(word(0), 0);
    EXPECT_EQ(word(2), 1) << "an icon";
    EXPECT_EQ(word(4), 1) << "one image";
    EXPECT_EQ(byteAt(6), 32);
    EXPECT_EQ(byteAt(7), 32);
    EXPECT_EQ(byteAt(8), 16) << "colours";
    EXPECT_EQ(word(12), 4) << "bits per pixel";
    EXPECT_EQ(dword(14), kImageBytes);
    EXPECT_EQ(dword(18), kImage);

    EXPECT_EQ(dword(kImage), 40) << "header size";
    EXPECT_EQ(dword(kImage + 4), 32);
    EXPECT_EQ(dword(kImage + 8), 64) << "colour image and mask together";
    EXPECT_EQ(word(kImage + 12), 1) << "planes";
    EXPECT_EQ(word(kImage + 14), 4) << "bits per pixel";
    EXPECT_EQ(dword(kImage + 16), 0) << "uncompressed";
}

TEST_F(IcoFile, PaletteIsTheStandard16Colours) {
    // The order matters, because pixels store positions in this list: 0 is black and 10 is the
    // icon's green.
    const QRgb standard[16] = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (int i = 0; i < 16; ++i) {
        const int at = 22 + 40 + 4 * i;  // blue, green, red, unused
        EXPECT_EQ(qRgb(byteAt(at + 2), byteAt(at + 1), byteAt(at)), standard[i]) << i;
        EXPECT_EQ(byteAt(at + 3), 0) << i;
    }
}

TEST_F(IcoFile, IndicesAndMaskEqualTheTable) {
    constexpr int kColours = 22 + 40 + 64, kMask = kColours + 512;
    const Icon expected = expectedIcon();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int row = kSize - 1 - y;  // bottom-up
            // Two pixels share a byte, the left one in the high half. For x = 12, y = 6 the row is
            // 25, so the byte is 126 + 400 + 6 = 532 and its high half must be 10.
            const int index = byteAt(kColours + row * 16 + x / 2) >> (x % 2 ? 0 : 4) & 0x0F;
            // Eight pixels share a byte, the leftmost in the top bit: x = 12 is bit 3 of the row's
            // second byte.
            const bool masked = byteAt(kMask + row * 4 + x / 8) >> (7 - x % 8) & 1;
            const Pixel pixel = expected[y][x];
            EXPECT_EQ(masked, pixel == Pixel::Transparent) << "at (" << x << "," << y << ")";
            // Transparent pixels must hold index 0 too, since Windows combines the colour image
            // with the background by XOR where the mask is set, and only black leaves it
            // unchanged.
            EXPECT_EQ(index, pixel == Pixel::Green ? 10 : 0) << "at (" << x << "," << y << ")";
        }
}

}  // namespace
