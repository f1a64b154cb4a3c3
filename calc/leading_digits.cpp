// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/leading_digits.h"

#include <charconv>

// The standard library writes the 18-digit scientific form correctly rounded: d.ddd…e±x.
LeadingDigits eighteenDigitsOf(double positive) {
    char text[40];
    const char* end =
        std::to_chars(text, text + sizeof text, positive, std::chars_format::scientific, 17).ptr;
    LeadingDigits result{0, 0};
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, end, result.exponent);
    result.exponent += 1;  // d.ddd × 10^x is 0.dddd × 10^(x+1)
    return result;
}
