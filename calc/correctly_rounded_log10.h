// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A binary floating-point value with a 64-bit significand: ±significand × 2^exponent, the
// significand's top bit set unless the value is zero.
struct Binary64Significand {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// log10 of a positive finite double, rounded to nearest with ties to even to a 64-bit
// significand: the extended-precision logarithm every platform agrees on. (The x87 logarithm
// instructions, and library functions built on them, are off by an ulp in a good part of all
// cases, and differ between processors.)
//
// Why our own and not MPFR's mpfr_log10, which gives the same bits: the hardware build does
// not need MPFR otherwise (the Windows cross build has no MPFR at all, and an x86-64 build
// without it stays complete), and the logarithm is the one operation the C library does not
// round correctly at extended precision. The MPFR emulation uses mpfr_log10, and the tests
// check this one against it wherever MPFR exists.
Binary64Significand correctlyRoundedLog10(double positive);

// The same, starting the evaluation at `limbs` fraction words of working precision instead
// of the two (128 bits) it normally starts with; a small start makes the escalation to wider
// precision testable.
Binary64Significand correctlyRoundedLog10(double positive, int limbs);
