// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

// Non-negative fixed-point numbers of any width, for evaluating a function to far more bits
// than the result keeps. A number is a span of 64-bit limbs, least significant first; the last
// limb holds the integer part and the others the fraction, so n limbs carry 64·(n − 1)
// fraction bits. Every operation truncates: its result is the exact result rounded down to the
// last fraction bit, an error below one unit of that bit. Operands of one operation have the
// same width, and integer parts stay below 2^64.
namespace wideFixed {

using Limbs = std::span<std::uint64_t>;
using ConstLimbs = std::span<const std::uint64_t>;

void setInteger(Limbs out, std::uint64_t value);
// numerator / denominator; the quotient's integer part must fit one limb.
void setRatio(Limbs out, std::uint64_t numerator, std::uint64_t denominator);

void addTo(Limbs acc, ConstLimbs b);
void subtractFrom(Limbs acc, ConstLimbs b);  // acc must not be smaller than b
void addUnits(Limbs acc, std::uint64_t units);
void subtractUnits(Limbs acc, std::uint64_t units);  // acc must hold at least `units` units
void multiplySmall(Limbs acc, std::uint64_t factor);
void divideSmall(Limbs acc, std::uint64_t divisor);

// out = a × b and out = a / b; out must not overlap the operands.
void multiply(Limbs out, ConstLimbs a, ConstLimbs b);
void divide(Limbs out, ConstLimbs a, ConstLimbs b);

int compare(ConstLimbs a, ConstLimbs b);  // -1, 0 or 1
bool isZero(ConstLimbs a);

// The narrower number out (fewer limbs) takes the top of wide: the same integer part and the
// leading fraction limbs.
void narrow(Limbs out, ConstLimbs wide);

}  // namespace wideFixed
