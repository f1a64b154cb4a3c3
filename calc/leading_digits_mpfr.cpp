// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <mpfr.h>

#include "calc/leading_digits.h"

// MPFR writes the digits correctly rounded, ties to even, with the exponent of 0.d1d2…; it is
// at hand wherever the extended format is emulated, also where the standard library cannot write
// a double (Emscripten's).
LeadingDigits eighteenDigitsOf(double positive) {
    mpfr_t value;
    mpfr_init2(value, 53);
    mpfr_set_d(value, positive, MPFR_RNDN);  // exact: 53 bits hold every double
    char text[18 + 2];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, 18, value, MPFR_RNDN);
    mpfr_clear(value);
    LeadingDigits result{0, static_cast<int>(exponent)};
    for (const char* p = text; *p != '\0'; ++p)
        result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    return result;
}
