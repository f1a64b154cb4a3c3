// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored schematic's JPEG structure, marker by marker, against the JPEG standard's Annex K.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "resources/pictures.h"

namespace {

// Example quantisation tables of ITU-T T.81 Annex K (K.1 and K.2), in natural order.
constexpr std::array<int, 64> kLuminanceQuantisation = {
    16, 11, 10, 16, 24,  40,  51,  61,   //
    12, 12, 14, 19, 26,  58,  60,  55,   //
    14, 13, 16, 24, 40,  57,  69,  56,   //
    14, 17, 22, 29, 51,  87,  80,  62,   //
    18, 22, 37, 56, 68,  109, 103, 77,   //
    24, 35, 55, 64, 81,  104, 113, 92,   //
    49, 64, 78, 87, 103, 121, 120, 101,  //
    72, 92, 95, 98, 112, 100, 103, 99,
};
// This table is symmetric, so swapping rows and columns would not show here; the luminance table
// is not, and reveals it.
constexpr std::array<int, 64> kChrominanceQuantisation = {
    17, 18, 24, 47, 99, 99, 99, 99,  //
    18, 21, 26, 66, 99, 99, 99, 99,  //
    24, 26, 56, 99, 99, 99, 99, 99,  //
    47, 66, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,
};

// Huffman tables of Annex K.3: code counts by length 1..16, then the symbols.
struct HuffmanTable {
    // Entry i counts the codes of i + 1 bits, so the sum of the entries must equal the number of
    // symbols.
    std::array<int, 16> counts;
    // In order of increasing code length; the counts alone say where one length ends and the next
    // begins.
    std::vector<int> symbols;
};
// One 2-bit code for symbol 0, five 3-bit codes for 1 to 5, then one code of each length from 4 to
// 9: 12 symbols.
const HuffmanTable kLuminanceDc{{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// Three 2-bit codes for 0 to 2, then one code of each length from 3 to 11, again 12 symbols.
const HuffmanTable kChrominanceDc{{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
// An AC symbol holds a run of zero coefficients in its high nibble and the bit size of the next
// value in its low one. The counts add up to 162, of which 0x7d = 125 are 16-bit codes.
const HuffmanTable kLuminanceAc{
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
     0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
     0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
     0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
     0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
     0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
     0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
     0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
     0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
     0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
// Also 162 symbols, but spread differently over the lengths: 0x77 = 119 of them have 16 bits.
const HuffmanTable kChrominanceAc{
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
     0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
     0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
     0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
     0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
     0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
     0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
     0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
     0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
     0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// Quality 65 scales the example tables to 70 %, rounding to the nearest integer.
std::array<int, 64> scaledTo70Percent(const std::array<int, 64>& table) {
    std::array<int, 64> scaled{};
    // Adding 5 before the integer division rounds to nearest: 17 gives 124 / 10 = 12 (for 11.9),
    // 16 gives 117 / 10 = 11 (for 11.2). Entries run from 10 to 121, so results stay within 7 to
    // 85 and need no clamping to a byte.
    for (std::size_t i = 0; i < table.size(); ++i)
        scaled[i] = (table[i] * 7 + 5) / 10;
    return scaled;
}

// Positions in natural (row-major) order of the coefficients in the zig-zag order of the file.
std::array<int, 64> zigZag() {
    std::array<int, 64> order{};
    int next = 0;
    // Row plus column is constant along a diagonal and runs from 0 to 14.
    for (int diagonal = 0; diagonal < 15; ++diagonal) {
        // Row limits that keep the column within 0 to 7 as well: diagonal 9 has rows 2 to 7, hence
        // columns 7 to 2.
        const int first = std::max(0, diagonal - 7), last = std::min(diagonal, 7);
        for (int step = 0; step <= last - first; ++step) {
            // Odd diagonals run downwards and even ones upwards: diagonal 1 yields positions 1, 8
            // and diagonal 2 yields 16, 9, 2.
            const int row = diagonal % 2 ? first + step : last - step;
            order[next++] = row * 8 + (diagonal - row);
        }
    }
    return order;
}

struct Segment {
    // Both bytes, 0xFF included, so that it compares directly with what read16 returns.
    int marker;
    std::vector<std::uint8_t> body;  // after the length field
};

// The segments of a JPEG file up to and including the first SOS, then the markers found in the
// entropy-coded data after it, up to and including EOI.
struct Structure {
    std::vector<Segment> header;
    std::vector<int> markersAfterScan;
};

// JPEG stores 16-bit numbers high byte first: 1, 207 is 463. Reading past the end throws
// std::out_of_range through at().
int read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes.at(at) << 8 | bytes.at(at + 1);
}

Structure parse(const std::vector<std::uint8_t>& file) {
    Structure structure;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_EQ(read16(file, 0), 0xFFD8) << "no SOI";
    std::size_t at = 2;
    // The emptiness test must come first, as back() needs an element. On return the header is
    // therefore never empty and its last segment is SOS, which the tests below rely on.
    while (structure.header.empty() || structure.header.back().marker != 0xFFDA) {
        const int marker = read16(file, at);
        const int length = read16(file, at + 2);
        // The length counts its own two bytes but not the marker, so the body has length - 2
        // bytes: a length of 67 gives the 65 bytes of one quantisation table.
        structure.header.push_back(
            {marker, std::vector<std::uint8_t>(file.begin() + std::ptrdiff_t(at) + 4,
                                               file.begin() + std::ptrdiff_t(at) + 2 + length)});
        // Past the marker and the counted bytes; after SOS this is the first byte of entropy-coded
        // data.
        at += 2 + std::size_t(length);
    }
    // In entropy-coded data a 0xFF value is followed by a stuffed zero byte, so only 0xFF with
    // something else after it is a marker.
    for (; at + 1 < file.size(); ++at)
        if (file[at] == 0xFF && file[at + 1] != 0x00)
            structure.markersAfterScan.push_back(0xFF00 | file[at + 1]);
    return structure;
}

// Parses the picture once for the whole suite; the tests only read the shared result.
class SchematicJpegMarkers : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const QByteArray jpeg = schematicJpeg();
        file_ = new std::vector<std::uint8_t>(jpeg.begin(), jpeg.end());
        structure_ = new Structure(parse(*file_));
    }
    static void TearDownTestSuite() {
        delete structure_;
        delete file_;
    }

    // Copies in file order, empty when the marker does not occur, so callers assert the size
    // before indexing.
    static std::vector<Segment> segments(int marker) {
        std::vector<Segment> found;
        for (const Segment& segment : structure_->header)
            if (segment.marker == marker)
                found.push_back(segment);
        return found;
    }

    // Kept beside the parsed form because the end of the file is checked on the raw bytes.
    static std::vector<std::uint8_t>* file_;
    static Structure* structure_;
};
// Static members need this definition outside the class; both pointers are null until
// SetUpTestSuite runs.
std::vector<std::uint8_t>* SchematicJpegMarkers::file_;
Structure* SchematicJpegMarkers::structure_;

TEST_F(SchematicJpegMarkers, HeaderIsJfif101WithoutDensityUnitOrThumbnail) {
    ASSERT_EQ(structure_->header.front().marker, 0xFFE0) << "APP0 must follow SOI";
    const std::vector<std::uint8_t> expected = {'J', 'F', 'I', 'F', 0,  // identifier
                                                1,   1,                 // version 1.01
                                                0,                      // no density unit
                                                0,   1,   0,   1,       // aspect 1:1
                                                0,   0};                // no thumbnail
    EXPECT_EQ(structure_->header.front().body, expected);
}

TEST_F(SchematicJpegMarkers, NoOtherApplicationSegmentCommentOrRestartInterval) {
    std::vector<int> markers;
    for (const Segment& segment : structure_->header)
        markers.push_back(segment.marker);
    // APP0, two DQT, SOF0, four DHT, SOS. Comparing the whole sequence makes an extra segment,
    // such as a comment or DRI, fail as surely as a missing one.
    const std::vector<int> expected = {0xFFE0, 0xFFDB, 0xFFDB, 0xFFC0, 0xFFC4,
                                       0xFFC4, 0xFFC4, 0xFFC4, 0xFFDA};
    EXPECT_EQ(markers, expected);
}

TEST_F(SchematicJpegMarkers, OneScanEndsTheFile) {
    EXPECT_EQ(structure_->markersAfterScan, std::vector<int>{0xFFD9})
        << "no restarts, no second scan";
    // Trailing bytes without a marker would escape the list above, so EOI must also be the last
    // two bytes.
    EXPECT_EQ(read16(*file_, file_->size() - 2), 0xFFD9);
}

TEST_F(SchematicJpegMarkers, BaselineFrame463By199WithChromaHalvedBothWays) {
    const std::vector<Segment> frames = segments(0xFFC0);
    ASSERT_EQ(frames.size(), 1u);
    // The sampling byte holds the horizontal factor in its high nibble and the vertical one in its
    // low: 0x22 against 0x11 means one Cb and one Cr sample per 2x2 block of Y.
    const std::vector<std::uint8_t> expected = {8,                // bits per sample
                                                0, 199,  1, 207,  // height, width (463)
                                                3,                // components
                                                1, 0x22, 0,       // Y: 2x2, table 0
                                                2, 0x11, 1,       // Cb: 1x1, table 1
                                                3, 0x11, 1};      // Cr: 1x1, table 1
    EXPECT_EQ(frames[0].body, expected);
}

TEST_F(SchematicJpegMarkers, QuantisationTablesAreAnnexKScaledTo70Percent) {
    const std::map<int, std::array<int, 64>> expected = {
        {0, scaledTo70Percent(kLuminanceQuantisation)},
        {1, scaledTo70Percent(kChrominanceQuantisation)},
    };
    // Keyed by table number, so the final comparison also catches a missing or unexpected number,
    // whatever the order in the file.
    std::map<int, std::array<int, 64>> found;
    for (const Segment& segment : segments(0xFFDB)) {
        // One byte of precision and number plus 64 entries. It must be fatal, as the loop below
        // reads up to body[64].
        ASSERT_EQ(segment.body.size(), 65u) << "one 8-bit table per segment";
        ASSERT_EQ(segment.body[0] >> 4, 0) << "8-bit precision";
        std::array<int, 64> natural{};
        const std::array<int, 64> order = zigZag();
        // Undoes the zig-zag: the entry with i = 2 goes to position 8, the start of the second
        // row.
        for (int i = 0; i < 64; ++i)
            natural[order[i]] = segment.body[1 + i];
        found[segment.body[0] & 0x0F] = natural;
    }
    EXPECT_EQ(found, expected);
}

TEST_F(SchematicJpegMarkers, HuffmanTablesAreTheFourOfAnnexK) {
    struct Expected {
        int classAndId;  // class 0 = DC, 1 = AC in the high nibble
        const HuffmanTable& table;
    };
    const Expected expected[] = {
        {0x00, kLuminanceDc}, {0x10, kLuminanceAc}, {0x01, kChrominanceDc}, {0x11, kChrominanceAc}};
    const std::vector<Segment> found = segments(0xFFC4);
    // With four segments and each of the four distinct identifiers found below, there is no room
    // for an additional table.
    ASSERT_EQ(found.size(), std::size(expected));
    for (const Expected& table : expected) {
        SCOPED_TRACE(table.classAndId);
        // Looked up by identifier, so the order of the tables in the file does not matter.
        const auto segment = std::find_if(found.begin(), found.end(), [&](const Segment& s) {
            return s.body.at(0) == table.classAndId;
        });
        // Fatal, since the iterator is dereferenced next.
        ASSERT_NE(segment, found.end());
        // Byte 0 is the identifier, 1 to 16 are the counts and the rest are symbols. A second
        // table in the same segment would lengthen the symbols and fail the comparison.
        const std::vector<int> counts(segment->body.begin() + 1, segment->body.begin() + 17);
        const std::vector<int> symbols(segment->body.begin() + 17, segment->body.end());
        EXPECT_EQ(counts, std::vector<int>(table.table.counts.begin(), table.table.counts.end()));
        EXPECT_EQ(symbols, table.table.symbols);
    }
}

TEST_F(SchematicJpegMarkers, ScanInterleavesAllThreeComponents) {
    const Segment& scan = structure_->header.back();
    // Each table byte has the DC table in its high nibble and the AC table in its low one; the
    // component numbers are those declared in the frame.
    const std::vector<std::uint8_t> expected = {3,            // components
                                                1, 0x00,      // Y: DC 0, AC 0
                                                2, 0x11,      // Cb: DC 1, AC 1
                                                3, 0x11,      // Cr: DC 1, AC 1
                                                0, 63,   0};  // sequential: all coefficients
    EXPECT_EQ(scan.body, expected);
}

}  // namespace
