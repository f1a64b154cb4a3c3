#pragma once

#include <cstdint>
#include <string>

#include "calc/extended.h"

// The intermediate form between a double and its text: 0.d1d2…dk × 10^Exponent.
struct DecimalForm {
    enum class Kind { Finite, Infinity, NotANumber };
    Kind kind = Kind::Finite;
    std::int16_t exponent = 0;
    bool negative = false;
    std::string digits;  // at most 18, no leading or trailing zero; empty for zero
};

// The decimal form of value rounded half up to `precision` significant digits (2..18).
DecimalForm toDecimalForm(double value, int precision);

// The general number format: at most `precision` significant digits (clamped to 2..18),
// fixed notation for moderate magnitudes and scientific otherwise, the given decimal separator,
// no grouping, "INF" and "-INF" for the infinities and "NAN" for not-a-number. Never fails.
std::string NumberToText(double value, int precision, char separator);

// Reads the whole text of an input field at extended precision, with the given decimal
// separator. Raises EConvertError, with the text as it stands in
// the message, for a text that is not a number. Storing the result in a double field
// (Extended::toDouble) raises EOverflow beyond the double range.
Extended ReadNumber(const std::string& text, char separator);
long double TextToNumber(const std::string& text, char separator);
