#pragma once

#include <cstdint>

// How the emulated extended format keeps a value: sign, class, and for a regular number a
// 64-bit significand with its top bit set and the exponent, value = 0.significand × 2^exponent.
// Each operation lends these fields to MPFR in place, without allocating.
struct SoftExtendedBits {
    enum class Class : std::int8_t { Zero, Regular, Infinity, NotANumber };
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
    Class kind = Class::Zero;
    bool negative = false;
};
