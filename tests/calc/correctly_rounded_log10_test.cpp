// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/correctly_rounded_log10.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "tests/calc/double_bits.h"

namespace {

// Compares correctlyRoundedLog10 with MPFR's log10 rounded to 64 bits, over random inputs from
// several families, at the default precision and again starting from one word. Both sides are
// brought to long double, which must hold 64 significant bits, and must be equal to the last bit.
// The generators have fixed seeds, and powers of ten are checked without MPFR.
long double valueOf(const Binary64Significand& r) {
    const long double magnitude = std::ldexp(static_cast<long double>(r.significand), r.exponent);
    return r.negative ? -magnitude : magnitude;
}

// log10 correctly rounded to a 64-bit significand by MPFR.
long double referenceLog10(double x) {
    mpfr_t input, result;
    // A double has at most 53 significant bits, so the input is taken over exactly and the
    // logarithm is rounded once only, to 64 bits.
    mpfr_init2(input, 53);
    mpfr_init2(result, 64);
    mpfr_set_d(input, x, MPFR_RNDN);
    mpfr_log10(result, input, MPFR_RNDN);
    const long double value = mpfr_get_ld(result, MPFR_RNDN);
    // The list of variables ends at a null pointer; the cast is needed because a variadic call
    // does not convert a bare null constant to a pointer.
    mpfr_clears(input, result, static_cast<mpfr_ptr>(nullptr));
    return value;
}

struct InputFamily {
    const char* name;
    std::function<double(std::mt19937_64&)> draw;
};

void PrintTo(const InputFamily& f, std::ostream* os) { *os << f.name; }

const InputFamily kFamilies[] = {
    {"AnyPositiveDouble", [](std::mt19937_64& r) { return doubleOfBits(r() >> 1); }},
    {"AttenuationRatios",
     [](std::mt19937_64& r) { return std::uniform_real_distribution<double>(1, 10)(r); }},
    // |log10 x| is tiny here: the relative precision the evaluation must keep is greatest.
    {"NextToOne",
     [](std::mt19937_64& r) {
         // Runs from −524288 to 524287 steps of 2^-52 and includes 0, which gives x = 1 and a
         // logarithm of 0.
         const auto ulps = static_cast<std::int64_t>(r() % (1u << 20)) - (1 << 19);
         return 1 + static_cast<double>(ulps) * 0x1p-52;
     }},
    // Where the reduction switches from one step 1 + j/64 to the next.
    {"StepBoundaries",
     [](std::mt19937_64& r) {
         // The midpoints between steps: 1.0078125 for a remainder of 0, 1.9921875 for 63.
         const double boundary = 1 + (static_cast<double>(r() % 64) + 0.5) / 64;
         // The neighbouring double just below or just above the midpoint, so that both sides of
         // the switch are tried.
         const double near = std::nextafter(boundary, (r() & 1) != 0 ? 0.0 : 4.0);
         return std::ldexp((r() & 2) != 0 ? boundary : near, static_cast<int>(r() % 40) - 20);
     }},
    {"Denormals", [](std::mt19937_64& r) { return doubleOfBits(r() % (std::uint64_t{1} << 52)); }},
};

class CorrectlyRoundedLog10Test : public ::testing::TestWithParam<InputFamily> {};

TEST_P(CorrectlyRoundedLog10Test, AgreesWithMpfr) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const double x = GetParam().draw(random);
        // Random bits can also form zero, an infinity or a NaN; written as !(x > 0), the test
        // skips NaN too.
        if (!(x > 0) || !std::isfinite(x))
            continue;
        ASSERT_EQ(valueOf(correctlyRoundedLog10(x)), referenceLog10(x)) << std::hexfloat << x;
    }
}

// Starting from one word of precision almost every input needs the wider attempts.
TEST_P(CorrectlyRoundedLog10Test, EscalatingFromNarrowPrecisionGivesTheSameResult) {
    std::mt19937_64 random(77);
    for (int i = 0; i < 2000; ++i) {
        const double x = GetParam().draw(random);
        if (!(x > 0) || !std::isfinite(x))
            continue;
        ASSERT_EQ(valueOf(correctlyRoundedLog10(x, 1)), referenceLog10(x)) << std::hexfloat << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CorrectlyRoundedLog10Test, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CorrectlyRoundedLog10, PowersOfTenGiveExactIntegers) {
    double power = 1;
    // Up to 10^22 each power is an exact double, since 5^22 is below 2^53, so the repeated
    // multiplication adds no error; 10^23 would already be rounded.
    for (int k = 0; k <= 22; ++k, power *= 10)
        EXPECT_EQ(valueOf(correctlyRoundedLog10(power)), k) << k;
}

}  // namespace
