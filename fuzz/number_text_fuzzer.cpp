// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing numbers with hostile input. The first byte chooses the separator and
// the mode; the rest is a text to read, or a double and a precision to write.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/number_text.h"
#include "fuzz/number_text_reference.h"

namespace {

void require(bool condition, const char* property, const std::string& detail) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s: %s\n", property, detail.c_str());
        std::abort();
    }
}

std::string bitsOf(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// A valid text reads to the correctly rounded value (the reader is exact, so to the bit); an
// invalid one raises EConvertError quoting the whole text.
void checkReading(const std::string& text, char separator) {
    const ReferenceReading expected = referenceRead(text, separator);
    try {
        const long double value = TextToNumber(text, separator).toLongDouble();
        require(expected.valid, "accepted an invalid text", "'" + text + "'");
        require(std::memcmp(&value, &expected.value, 10) == 0, "value differs",
                "'" + text + "' read " + bitsOf(value) + ", expected " + bitsOf(expected.value));
    } catch (const EConvertError& error) {
        require(!expected.valid, "rejected a valid text", "'" + text + "'");
        require(error.message() == "'" + text + "' is not a valid floating point value",
                "message does not quote the text", error.what());
    }
}

// The written text is the one worked out independently; and what is written with four digits
// reads back to the same text.
void checkWriting(double value, int precision, char separator) {
    const std::string text = NumberToText(value, precision, separator);
    require(text == referenceText(value, precision, separator), "text differs from the reference",
            text + " vs " + referenceText(value, precision, separator));
    if (!std::isfinite(value))
        return;

    // Reading back what was written with the same separator gives the same four digits;
    // only next to the largest double the rounded text lies beyond the double range.
    const std::string four = NumberToText(value, 4, separator);
    try {
        require(NumberToText(TextToNumber(four, separator).toDouble(), 4, separator) == four,
                "write, read, write differs", four);
    } catch (const EOverflow&) {
        require(std::fabs(TextToNumber(four, separator).toLongDouble()) > DBL_MAX,
                "read back overflows", four);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    if ((data[0] & 2) == 0) {
        checkReading(std::string(reinterpret_cast<const char*>(data + 1), size - 1), separator);
    } else if (size >= 10) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data + 1, sizeof bits);
        checkWriting(std::bit_cast<double>(bits), static_cast<std::int8_t>(data[9]), separator);
    }
    return 0;
}
