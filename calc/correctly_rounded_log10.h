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
Binary64Significand CorrectlyRoundedLog10(double positive);

// The same, starting the evaluation at `limbs` words of working precision instead of the usual
// three; a small start makes the escalation to wider precision testable.
Binary64Significand CorrectlyRoundedLog10(double positive, int limbs);
