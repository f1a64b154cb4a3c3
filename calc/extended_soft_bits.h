// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The raw operations of the extended format emulated on MPFR, for extended.h, on platforms
// whose long double is another format. No operation raises anything: a fault shows as an
// infinity or not-a-number in the value.

#include <cstdint>
#include <string>

namespace extendedBits {

// Sign, class, and for a regular number a 64-bit significand with its top bit set and the
// exponent, value = 0.significand × 2^exponent. Each operation lends these fields to MPFR in
// place, without allocating.
struct Bits {
    enum class Class : std::int8_t { Zero, Regular, Infinity, NotANumber };
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
    Class kind = Class::Zero;
    bool negative = false;
};

Bits fromDouble(double value);
Bits add(const Bits& a, const Bits& b);
Bits subtract(const Bits& a, const Bits& b);
Bits multiply(const Bits& a, const Bits& b);
Bits divide(const Bits& a, const Bits& b);
Bits negated(const Bits& a);

inline bool isZero(const Bits& a) { return a.kind == Bits::Class::Zero; }
inline bool isFinite(const Bits& a) { return isZero(a) || a.kind == Bits::Class::Regular; }
inline bool isNotANumber(const Bits& a) { return a.kind == Bits::Class::NotANumber; }
bool isGreater(const Bits& a, const Bits& b);

double toDouble(const Bits& a);
long double toLongDouble(const Bits& a);

// Correctly rounded, of a non-negative and of a positive finite double.
Bits squareRoot(double x);
Bits decimalLogarithm(double positive);
// "digits e exponent", rounded once.
Bits fromDecimalText(const std::string& text);

}  // namespace extendedBits
