// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged stream becomes EJPEG carrying libjpeg's message code; a merely incomplete one is
// decoded, as libjpeg fills in what is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jerror.h>
#include <jpeglib.h>

#include "resources/pictures.h"
#include "schematic/jpeg_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes schematic() {
    const QByteArray jpeg = schematicJpeg();
    return Bytes(jpeg.begin(), jpeg.end());
}

// Offset of the first segment with this marker.
std::size_t segment(const Bytes& jpeg, std::uint8_t marker) {
    for (std::size_t at = 0; at + 1 < jpeg.size(); ++at)
        if (jpeg[at] == 0xFF && jpeg[at + 1] == marker)
            return at;
    throw std::runtime_error("marker missing");
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    int code;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Damage& testCase, std::ostream* out) { *out << testCase.name; }

class DamagedJpeg : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedJpeg, RaisesEjpegWithTheLibraryCode) {
    Bytes jpeg = schematic();
    GetParam().apply(jpeg);
    for (JpegOutput output : {JpegOutput::TrueColour, JpegOutput::Palette236}) {
        try {
            decodeJpeg(jpeg, output);
            ADD_FAILURE() << "decoded without an error";
        } catch (const EJPEG& error) {
            EXPECT_STREQ(error.what(), ("JPEG error #" + std::to_string(GetParam().code)).c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedJpeg,
    ::testing::Values(
        Damage{"Empty", [](Bytes& jpeg) { jpeg.clear(); }, JERR_INPUT_EMPTY},
        Damage{"NotAJpeg", [](Bytes& jpeg) { jpeg[1] = 0x00; }, JERR_NO_SOI},
        Damage{"CutOffBeforeTheScan", [](Bytes& jpeg) { jpeg.resize(300); }, JERR_SOF_NO_SOS},
        Damage{"ZeroWidth",
               [](Bytes& jpeg) {
                   const std::size_t frame = segment(jpeg, 0xC0);
                   jpeg[frame + 7] = jpeg[frame + 8] = 0;
               },
               JERR_EMPTY_IMAGE},
        Damage{"UnknownQuantisationTable", [](Bytes& jpeg) { jpeg[segment(jpeg, 0xC0) + 12] = 3; },
               JERR_NO_QUANT_TABLE},
        Damage{"OverfullHuffmanTable", [](Bytes& jpeg) { jpeg[segment(jpeg, 0xC4) + 5] = 0xFF; },
               JERR_BAD_HUFF_TABLE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IncompleteJpeg, IsDecodedToFullSize) {
    Bytes jpeg = schematic();
    jpeg.resize(jpeg.size() / 2);
    const JpegImage image = decodeJpeg(jpeg, JpegOutput::TrueColour);
    EXPECT_EQ(image.width, 463);
    EXPECT_EQ(image.height, 199);
    EXPECT_NE(image.pixels, nullptr);
}

}  // namespace
