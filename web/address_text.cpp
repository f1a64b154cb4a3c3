// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/address_text.h"

#include <algorithm>
#include <cmath>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

constexpr char kAddressSeparator = '.';
// Older links carry the comma of the language they were made in.
constexpr char kOlderSeparator = ',';

bool isNumber(const std::string& text, char separator) {
    try {
        TextToNumber(text, separator);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// A number's text holds its separator at most once, and no other character that could be one.
std::string withSeparator(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

bool addressReadsAsNumber(const std::string& text) {
    return isNumber(text, kAddressSeparator) || isNumber(text, kOlderSeparator);
}

}  // namespace

std::string addressTextOf(const std::string& fieldText, char separator) {
    if (isNumber(fieldText, separator))
        return withSeparator(fieldText, separator, kAddressSeparator);
    if (fieldText.starts_with(kVerbatimMark) || addressReadsAsNumber(fieldText))
        return kVerbatimMark + fieldText;
    return fieldText;
}

std::string fieldTextOf(const std::string& addressText, char separator) {
    if (addressText.starts_with(kVerbatimMark))
        return addressText.substr(1);
    for (const char written : {kAddressSeparator, kOlderSeparator}) {
        if (isNumber(addressText, written))
            return withSeparator(addressText, written, separator);
    }
    return addressText;
}

std::optional<int> wfsTenthsOf(const std::string& addressText) {
    const char written =
        isNumber(addressText, kOlderSeparator) ? kOlderSeparator : kAddressSeparator;
    const Extended read = TextToNumber(addressText, written);  // raises for a text of no number
    double wfs = 0;
    try {
        wfs = read.toDouble();
    } catch (const EOverflow&) {
        return std::nullopt;
    }
    // Far beyond any position; ten times it stays well within an int.
    if (!(std::fabs(wfs) < 1e6))
        return std::nullopt;
    const int tenths = static_cast<int>(std::lround(wfs * 10));
    // The pass's WFS for a position is the double nearest to a tenth of it.
    if (tenths / 10.0 != wfs)
        return std::nullopt;
    return tenths;
}
