// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a number text means, worked out apart from the program's reader: the grammar scanned
// in another way, and the value rounded once by MPFR into the extended format (64-bit
// significand, extended exponent range with denormals).
struct ReferenceReading {
    bool valid = false;
    long double value = 0;
};

ReferenceReading referenceRead(const std::string& text, char separator);

// The text of a double in the general format, worked out apart from the program's writer: the
// C library's correctly rounded 17-digit scientific form, rounded half up to `precision`
// digits (clamped to 2..18) and laid out anew.
std::string referenceText(double value, int precision, char separator);
