// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"

#include <cmath>
#include <string>

Extended Extended::sqrtOf(double x) {
    if (x < 0)
        throw EInvalidOp();
    return {FromBits{}, extendedBits::squareRoot(x)};
}

Extended Extended::log10Of(double x) {
    if (x < 0 || std::isnan(x))
        throw EInvalidOp();
    if (x == 0)
        throw EZeroDivide();
    if (std::isinf(x))
        return Extended(x);
    return {FromBits{}, extendedBits::decimalLogarithm(x)};
}

Extended Extended::fromDecimal(std::string_view digits, long exponent10) {
    // The text holds no radix character, so it reads the same in every locale.
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent10);
    return {FromBits{}, extendedBits::fromDecimalText(text)};
}
