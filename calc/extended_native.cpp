// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The raw extended operations of the hardware back end that are not inline.
#include <cmath>
#include <cstdlib>

#include "calc/correctly_rounded_log10.h"
#include "calc/extended_native_bits.h"

namespace extendedBits {

Bits decimalLogarithm(double positive) {
    const Binary64Significand log = correctlyRoundedLog10(positive);
    const long double magnitude =
        std::ldexp(static_cast<long double>(log.significand), log.exponent);
    return log.negative ? -magnitude : magnitude;
}

// The C library reads a decimal text correctly rounded, to the 64-bit significand of long
// double here.
Bits fromDecimalText(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

}  // namespace extendedBits
