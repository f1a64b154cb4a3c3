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

#include "decimal_separator.h"
#include "number_text.h"
#include "number_text_reference.h"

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
    const ReferenceReading expected = ReferenceRead(text, separator);
    try {
        const long double value = TextToNumber(text);
        require(expected.valid, "accepted an invalid text", "'" + text + "'");
        require(std::memcmp(&value, &expected.value, 10) == 0, "value differs",
                "'" + text + "' read " + bitsOf(value) + ", expected " + bitsOf(expected.value));
    } catch (const EConvertError& error) {
        require(!expected.valid, "rejected a valid text", "'" + text + "'");
        require(error.message() == "'" + text + "' is not a valid floating point value",
                "message does not quote the text", error.what());
    }
}

// The digits of a written text, without sign, separator, leading zeros or exponent.
std::string significantDigits(const std::string& text) {
    std::string digits;
    for (char c : text.substr(0, text.find('E'))) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    return digits;
}

// The decimal value of a written text, independently: its digits d1…dk and exponent E with
// value 0.d1…dk × 10^E, against the 18-digit form of the double rounded half up.
void checkWriting(double value, int precision, char separator) {
    const std::string text = NumberToText(value, precision);
    const int kept = std::clamp(precision, 2, 18);
    if (std::isnan(value)) {
        require(text == "NAN", "not-a-number", text);
        return;
    }
    if (std::isinf(value)) {
        require(text == (value < 0 ? "-INF" : "INF"), "infinity", text);
        return;
    }
    const std::string digits = significantDigits(text);
    require(static_cast<int>(digits.size()) <= kept, "too many significant digits", text);
    require(digits.empty() || digits.back() != '0' || text.find(separator) == std::string::npos,
            "trailing zero after the separator", text);
    if (value == 0) {
        require(text == "0", "zero", text);
        return;
    }
    // The 18 digits, correctly rounded by the C library, then half up to the precision.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.17e", std::fabs(value));
    std::string full = std::string(1, scientific[0]) + std::string(scientific + 2, 17);
    int exponent = std::atoi(std::strchr(scientific, 'e') + 1) + 1;
    std::string rounded = full.substr(0, static_cast<std::size_t>(kept));
    if (full[static_cast<std::size_t>(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && rounded[static_cast<std::size_t>(i)] == '9'; --i)
            rounded[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            rounded.insert(rounded.begin(), '1');
            ++exponent;
        } else {
            ++rounded[static_cast<std::size_t>(i)];
        }
    }
    rounded.erase(rounded.find_last_not_of('0') + 1);
    std::string written = digits;
    written.erase(written.find_last_not_of('0') + 1);
    require(written == rounded, "digits differ from the rounded 18-digit form",
            text + " vs " + rounded);
    // The text denotes exactly 0.d1…dk × 10^E: both decimal strings read to the same value.
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), separator, '.');
    const std::string expectedValue = "0." + rounded + "e" + std::to_string(exponent);
    require(std::strtold(plain.c_str(), nullptr) ==
                std::copysign(std::strtold(expectedValue.c_str(), nullptr), value),
            "value of the text", text + " vs " + expectedValue);

    // Reading back what was written with the same separator gives the same four digits;
    // only next to the largest double the rounded text lies beyond the double range.
    const std::string four = NumberToText(value, 4);
    try {
        require(NumberToText(ReadNumber(four).toDouble(), 4) == four, "write, read, write differs",
                four);
    } catch (const EOverflow&) {
        require(std::fabs(ReadNumber(four).toLongDouble()) > DBL_MAX, "read back overflows", four);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    LocaleDecimalSep = separator;
    if ((data[0] & 2) == 0) {
        checkReading(std::string(reinterpret_cast<const char*>(data + 1), size - 1), separator);
    } else if (size >= 10) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data + 1, sizeof bits);
        checkWriting(std::bit_cast<double>(bits), static_cast<std::int8_t>(data[9]), separator);
    }
    return 0;
}
