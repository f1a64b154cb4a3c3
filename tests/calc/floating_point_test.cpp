// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>

#include "calc/number_text.h"

namespace {

// Whatever a library left behind, the program's arithmetic starts from cleared flags and
// rounding to nearest: a wrong rounding mode would change the last bits of every result.
// WebAssembly has no flags to leave behind.
TEST(InitFloatingPoint, RestoresRoundingAndClearsFlags) {
    std::fesetround(FE_UPWARD);
#if defined(FE_OVERFLOW)
    std::feraiseexcept(FE_OVERFLOW | FE_INEXACT | FE_DIVBYZERO);
#endif
    InitFloatingPoint();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

    volatile double one = 1.0;  // known only at run time, so the division is not folded
    EXPECT_EQ(NumberToText(one / 3.0, 18, '.'), "0.333333333333333315");
}

#if defined(__i386__) || defined(__x86_64__)
TEST(InitFloatingPoint, SetsTheX87UnitToExtendedPrecision) {
    const unsigned short singlePrecision = 0x007F;
    asm volatile("fldcw %0" : : "m"(singlePrecision));
    InitFloatingPoint();
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    EXPECT_EQ(control & 0x0F00, 0x0300);  // 64-bit significand, round to nearest
}
#endif

}  // namespace
