// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calc/leading_digits.h"

namespace {

constexpr int kFullDigits = 18;

// Exponent at or below which the scaling factor 10^k of a read text is zero.
constexpr long kVanishingExponent = -5120;

// The exponent of a read text is taken until it reaches this value; a digit left after it
// makes the text invalid.
constexpr int kExponentLimit = 500;

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, kFullDigits + 1> powers{1};
    for (int i = 1; i <= kFullDigits; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

int clampPrecision(int precision) { return std::clamp(precision, 2, kFullDigits); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The intermediate form between a double and its text: 0.d1d2…dk × 10^Exponent.
struct DecimalForm {
    enum class Kind { Finite, Infinity, NotANumber };
    Kind kind = Kind::Finite;
    std::int16_t exponent = 0;
    bool negative = false;
    std::string digits;  // at most 18, no leading or trailing zero; empty for zero
};

// The decimal form of value rounded half up to `precision` significant digits (2..18).
DecimalForm toDecimalForm(double value, int precision) {
    DecimalForm form;
    if (std::isnan(value)) {
        form.kind = DecimalForm::Kind::NotANumber;
        return form;
    }
    form.negative = std::signbit(value) && value != 0;
    if (std::isinf(value)) {
        form.kind = DecimalForm::Kind::Infinity;
        return form;
    }
    if (value == 0) {
        form.negative = false;
        return form;
    }

    // Half up on the 18-digit form, so a double just below a tie rounds down.
    const LeadingDigits leading = eighteenDigitsOf(std::fabs(value));
    const int kept = clampPrecision(precision);
    const std::uint64_t unit = kPowersOfTen[kFullDigits - kept];
    std::uint64_t prefix = leading.digits / unit;
    int exponent = leading.exponent;
    if (unit > 1 && leading.digits % unit >= unit / 2)
        ++prefix;
    if (prefix == kPowersOfTen[kept]) {  // a prefix of all nines became 1 followed by zeros
        prefix /= 10;
        ++exponent;
    }
    while (prefix % 10 == 0)
        prefix /= 10;

    char digits[kFullDigits + 1];
    char* end = std::to_chars(digits, digits + sizeof digits, prefix).ptr;
    form.digits.assign(digits, static_cast<std::size_t>(end - digits));
    form.exponent = static_cast<std::int16_t>(exponent);
    return form;
}

std::string layOutGeneral(const DecimalForm& form, int precision, char separator) {
    using Kind = DecimalForm::Kind;
    if (form.kind == Kind::NotANumber)
        return "NAN";
    if (form.kind == Kind::Infinity)
        return form.negative ? "-INF" : "INF";

    std::string text;
    if (form.negative)
        text += '-';
    const std::string& d = form.digits;
    const int k = static_cast<int>(d.size());
    const int e = form.exponent;

    if (e > precision || e < -3) {
        text += d[0];
        if (k > 1) {
            text += separator;
            text.append(d, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e > 0) {
        text.append(d, 0, e);
        if (k < e)
            text.append(e - k, '0');
        if (k > e) {
            text += separator;
            text.append(d, e);
        }
    } else {
        text += '0';
        if (k > 0) {
            text += separator;
            text.append(-e, '0');
            text += d;
        }
    }
    return text;
}

}  // namespace

std::string NumberToText(double value, int precision, char separator) {
    const int p = clampPrecision(precision);
    return layOutGeneral(toDecimalForm(value, p), p, separator);
}

Extended TextToNumber(const std::string& text, char separator) {
    const auto invalid = [&text] { return EConvertError(text); };
    const std::size_t end = text.size();
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < end && text[i] == ' ')
            ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Integer and fractional digits go into one accumulator; the separator only counts them.
    std::string digits;
    bool consumed = false;
    long fractionDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, consumed = true)
        digits += text[i];
    if (i < end && text[i] == separator) {
        ++i;
        consumed = true;
        for (; i < end && isDigit(text[i]); ++i, ++fractionDigits)
            digits += text[i];
    }
    if (!consumed)
        throw invalid();

    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < end && isDigit(text[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipSpaces();
    if (i != end)
        throw invalid();

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    Extended value;
    if (firstSignificant != std::string::npos) {
        const std::string_view significant = std::string_view(digits).substr(firstSignificant);
        // An accumulator that overflowed makes the text invalid, whatever the exponent would
        // do to it; every integer of up to 4932 digits lies inside the extended range.
        if (significant.size() > 4932 && !Extended::fromDecimal(significant, 0).isFinite())
            throw invalid();
        const long scale = exponent - fractionDigits;
        if (scale > kVanishingExponent) {
            value = Extended::fromDecimal(significant, scale);
            if (!value.isFinite())
                throw invalid();
        }
    }
    return negative ? value.negated() : value;
}
