#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "decimal_separator.h"

namespace {

constexpr int kFullDigits = 18;

// Exponent at or below which the scaling factor 10^k of a read text is zero.
constexpr long kVanishingExponent = -5120;

// The exponent of a read text is taken until it reaches this value; a digit left after it
// makes the text invalid.
constexpr int kExponentLimit = 500;

int clampPrecision(int precision) { return std::clamp(precision, 2, kFullDigits); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalForm ToDecimalForm(double value, int precision) {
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

    // The 18 leading digits of |value|, correctly rounded with ties to even: "d.ddd…de±x".
    char text[40];
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                      kFullDigits - 1)
            .ptr;
    std::string digits;
    digits.reserve(kFullDigits);
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (isDigit(*p)) digits += *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), written, exponent);
    exponent += 1;  // 0.d1d2… rather than d1.d2…

    // Half up on the digit string, carrying leftwards.
    const int kept = clampPrecision(precision);
    const bool roundUp = kept < kFullDigits && digits[kept] >= '5';
    digits.resize(kept);
    if (roundUp) {
        int i = kept - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1');
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    form.digits = std::move(digits);
    form.exponent = static_cast<std::int16_t>(exponent);
    return form;
}

namespace {

std::string layOutGeneral(const DecimalForm& form, int precision, char separator) {
    using Kind = DecimalForm::Kind;
    if (form.kind == Kind::NotANumber) return "NAN";
    if (form.kind == Kind::Infinity) return form.negative ? "-INF" : "INF";

    std::string text;
    if (form.negative) text += '-';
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
        if (k < e) text.append(e - k, '0');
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

std::string NumberToText(double value, int precision) {
    const char separator = LocaleDecimalSep;
    const int p = clampPrecision(precision);
    return layOutGeneral(ToDecimalForm(value, p), p, separator);
}

Extended ReadNumber(const std::string& text) {
    const char separator = LocaleDecimalSep;
    const auto invalid = [&text] { return EConvertError(text); };
    const std::size_t end = text.size();
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < end && text[i] == ' ') ++i;
    };

    skipSpaces();
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Integer and fractional digits go into one accumulator; the separator only counts them.
    std::string digits;
    bool consumed = false;
    long fractionDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, consumed = true) digits += text[i];
    if (i < end && text[i] == separator) {
        ++i;
        consumed = true;
        for (; i < end && isDigit(text[i]); ++i, ++fractionDigits) digits += text[i];
    }
    if (!consumed) throw invalid();

    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        while (i < end && isDigit(text[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    skipSpaces();
    if (i != end) throw invalid();

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    const long scale = exponent - fractionDigits;
    Extended value;
    if (firstSignificant != std::string::npos && scale > kVanishingExponent) {
        const std::string_view significant = std::string_view(digits).substr(firstSignificant);
        // The accumulator alone must stay inside the extended range, which every integer of
        // up to 4932 digits does.
        if (significant.size() > 4932 && !Extended::fromDecimal(significant, 0).isFinite()) {
            throw invalid();
        }
        value = Extended::fromDecimal(significant, scale);
        if (!value.isFinite()) throw invalid();
    }
    return negative ? value.negated() : value;
}

long double TextToNumber(const std::string& text) { return ReadNumber(text).toLongDouble(); }
