// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/leading_digits.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/calc/double_bits.h"

namespace {

// The 18 digits as MPFR rounds them, to nearest with ties to even; MPFR's exponent is that of
// 0.d1d2… like ours.
LeadingDigits viaMpfr(double positive) {
    mpfr_t x;
    mpfr_init2(x, 53);
    mpfr_set_d(x, positive, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* digits = mpfr_get_str(nullptr, &exponent, 10, 18, x, MPFR_RNDN);
    const LeadingDigits result{std::stoull(digits), static_cast<int>(exponent)};
    mpfr_free_str(digits);
    mpfr_clear(x);
    return result;
}

// The same from the C library's scientific form d.ddd…e±x, which glibc and musl round correctly.
LeadingDigits viaPrintf(double positive) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17e", positive);
    LeadingDigits result{0, 0};
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

// Each implementation is checked against the two references, so that neither is checked
// against itself alone.
void expectCorrectlyRounded(double value) {
    const LeadingDigits actual = eighteenDigitsOf(value);
    for (const LeadingDigits& expected : {viaMpfr(value), viaPrintf(value)}) {
        EXPECT_EQ(actual.digits, expected.digits) << value;
        EXPECT_EQ(actual.exponent, expected.exponent) << value;
    }
}

TEST(EighteenDigits, MatchesCorrectRoundingOnRandomDoubles) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        const double value = doubleOfBits(random() >> 1);  // positive, any exponent
        if (std::isfinite(value) && value > 0)
            expectCorrectlyRounded(value);
    }
}

TEST(EighteenDigits, MatchesCorrectRoundingWhereTheProgramShowsNumbers) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-6, 40);
    for (int i = 0; i < 200000; ++i)
        expectCorrectlyRounded(std::pow(10.0, exponent(random)));
}

// Powers of ten and their neighbours decide the exponent; halves of a unit decide ties.
TEST(EighteenDigits, MatchesAtPowersOfTenAndExactTies) {
    for (int e = -320; e <= 308; ++e) {
        const double power = std::pow(10.0, e);
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)}) {
            if (value > 0 && std::isfinite(value))
                expectCorrectlyRounded(value);
        }
    }
    // Integers of 19 digits ending in 5 are ties at the 18th digit; doubles hold some exactly.
    for (double value : {1e18 + 512, 1234567890123456768.0, 9007199254740993.0 * 128, 0.5, 1.0625,
                         4.940656458412465e-324, 1.7976931348623157e308}) {
        expectCorrectlyRounded(value);
    }
}

}  // namespace
