// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The raw operations of the hardware's own extended arithmetic (x87 on x86-64, and on Windows
// with MinGW), for extended.h. The unit runs with every exception masked, so no operation
// raises anything: a fault shows as an infinity or not-a-number in the value.

#include <cfloat>
#include <cmath>
#include <string>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double is not the 80-bit extended format: build with FERROWID_SOFT_EXTENDED");

namespace extendedBits {

using Bits = long double;

inline Bits fromDouble(double value) { return value; }
inline Bits add(Bits a, Bits b) { return a + b; }
inline Bits subtract(Bits a, Bits b) { return a - b; }
inline Bits multiply(Bits a, Bits b) { return a * b; }
inline Bits divide(Bits a, Bits b) { return a / b; }
inline Bits negated(Bits a) { return -a; }

inline bool isZero(Bits a) { return a == 0; }
inline bool isFinite(Bits a) { return std::isfinite(a); }
inline bool isNotANumber(Bits a) { return std::isnan(a); }
inline bool isGreater(Bits a, Bits b) { return a > b; }

inline double toDouble(Bits a) { return static_cast<double>(a); }
inline long double toLongDouble(Bits a) { return a; }

// The unit's square root is correctly rounded (IEEE 754 requires it).
inline Bits squareRoot(double x) { return std::sqrt(static_cast<long double>(x)); }
// Of a positive finite double, correctly rounded.
Bits decimalLogarithm(double positive);
// "digits e exponent", rounded once.
Bits fromDecimalText(const std::string& text);

}  // namespace extendedBits
