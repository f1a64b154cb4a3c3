// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The 18 leading decimal digits of a positive finite double: the integer N with
// 10^17 <= N < 10^18 nearest to value × 10^(18 − exponent), ties to even, where exponent is
// the decimal exponent of the first non-zero digit (value = 0.d1d2… × 10^exponent).
struct LeadingDigits {
    std::uint64_t digits;
    int exponent;
};

LeadingDigits eighteenDigitsOf(double positive);
