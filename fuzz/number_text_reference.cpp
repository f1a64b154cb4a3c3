// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/number_text_reference.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// digits × 10^scale rounded once into the extended format; false beyond its range.
bool roundToExtended(const std::string& digits, long scale, long double& value) {
    const mpfr_exp_t least = mpfr_get_emin(), greatest = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t x;
    mpfr_init2(x, 64);
    const std::string text = digits + "e" + std::to_string(scale);
    const int inexact = mpfr_strtofr(x, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x, inexact, MPFR_RNDN);
    const bool finite = mpfr_number_p(x) != 0;
    value = mpfr_get_ld(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(least);
    mpfr_set_emax(greatest);
    return finite;
}

}  // namespace

ReferenceReading referenceRead(const std::string& whole, char separator) {
    // Spaces around the number, nothing else.
    std::string_view text(whole);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t letter = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, letter);
    const std::string_view exponentPart =
        letter == std::string_view::npos ? std::string_view() : text.substr(letter + 1);

    // The mantissa: digits with at most one separator, not empty.
    std::string digits;
    long fractionDigits = 0;
    bool seenSeparator = false;
    if (mantissa.empty())
        return {};
    for (char c : mantissa) {
        if (c == separator && !seenSeparator) {
            seenSeparator = true;
        } else if (isDigit(c)) {
            digits += c;
            fractionDigits += seenSeparator ? 1 : 0;
        } else {
            return {};
        }
    }

    // The exponent: an optional sign and digits, read while below 500; an unread digit is
    // an error.
    std::string_view exponentDigits = exponentPart;
    bool negativeExponent = false;
    if (!exponentDigits.empty() &&
        (exponentDigits.front() == '+' || exponentDigits.front() == '-')) {
        negativeExponent = exponentDigits.front() == '-';
        exponentDigits.remove_prefix(1);
    }
    long exponent = 0;
    for (char c : exponentDigits) {
        if (!isDigit(c) || exponent >= 500)
            return {};
        exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;

    ReferenceReading reading{true, 0};
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        // The accumulator holds every digit; once it has overflowed the text is invalid,
        // whatever the exponent.
        const std::string significant = digits.substr(first);
        long double accumulator = 0;
        if (!roundToExtended(significant, 0, accumulator))
            return {};
        // Then the scaling by 10^(x − f), where a factor of 10^-5120 or smaller is zero.
        const long scale = exponent - fractionDigits;
        if (scale > -5120 && !roundToExtended(significant, scale, reading.value))
            return {};
    }
    if (negative)
        reading.value = -reading.value;
    return reading;
}

std::string referenceText(double value, int precision, char separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    const int kept = std::clamp(precision, 2, 18);

    // 18 digits d1…d18 and E with |value| ≈ 0.d1…d18 × 10^E.
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.17e", std::fabs(value));
    const std::string full = std::string(1, scientific[0]) + std::string(scientific + 2, 17);
    int exponent = std::atoi(std::strchr(scientific, 'e') + 1) + 1;

    std::string digits = full.substr(0, static_cast<std::size_t>(kept));
    if (kept < 18 && full[static_cast<std::size_t>(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int k = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent > kept || exponent < -3) {  // d1[,d2…dk]E(E − 1)
        text += digits.substr(0, 1);
        if (k > 1)
            text += separator + digits.substr(1);
        text += "E" + std::to_string(exponent - 1);
    } else if (exponent > 0) {  // the integer part, zeros where digits run out, the rest
        text += digits.substr(0, static_cast<std::size_t>(std::min(k, exponent)));
        text += std::string(static_cast<std::size_t>(std::max(0, exponent - k)), '0');
        if (k > exponent)
            text += separator + digits.substr(static_cast<std::size_t>(exponent));
    } else {  // 0,000ddd
        text += "0";
        text += separator;
        text += std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    }
    return text;
}
