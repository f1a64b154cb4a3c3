#include "leading_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The 18-digit form as the standard library writes it, correctly rounded.
LeadingDigits viaStandardLibrary(double positive) {
    char text[40];
    char* end =
        std::to_chars(text, text + sizeof text, positive, std::chars_format::scientific, 17).ptr;
    const std::string s(text, static_cast<std::size_t>(end - text));
    const std::string digits = s.substr(0, 1) + s.substr(2, 17);
    return {std::stoull(digits), std::stoi(s.substr(s.find('e') + 1)) + 1};
}

void expectSameAsStandardLibrary(double value) {
    const LeadingDigits actual = EighteenDigitsOf(value);
    const LeadingDigits expected = viaStandardLibrary(value);
    EXPECT_EQ(actual.digits, expected.digits) << value;
    EXPECT_EQ(actual.exponent, expected.exponent) << value;
}

TEST(EighteenDigits, MatchesCorrectRoundingOnRandomDoubles) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random() >> 1);  // positive, any exponent
        if (std::isfinite(value) && value > 0)
            expectSameAsStandardLibrary(value);
    }
}

TEST(EighteenDigits, MatchesCorrectRoundingWhereTheProgramShowsNumbers) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-6, 40);
    for (int i = 0; i < 200000; ++i)
        expectSameAsStandardLibrary(std::pow(10.0, exponent(random)));
}

// Powers of ten and their neighbours decide the exponent; halves of a unit decide ties.
TEST(EighteenDigits, MatchesAtPowersOfTenAndExactTies) {
    for (int e = -320; e <= 308; ++e) {
        const double power = std::pow(10.0, e);
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)}) {
            if (value > 0 && std::isfinite(value))
                expectSameAsStandardLibrary(value);
        }
    }
    // Integers of 19 digits ending in 5 are ties at the 18th digit; doubles hold some exactly.
    for (double value : {1e18 + 512, 1234567890123456768.0, 9007199254740993.0 * 128, 0.5, 1.0625,
                         4.940656458412465e-324, 1.7976931348623157e308}) {
        expectSameAsStandardLibrary(value);
    }
}

}  // namespace
