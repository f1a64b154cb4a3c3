// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The design in the page's address is the same design in every language: a field's number is
// written there with the point, and read back with the reader's separator. A text that is not a
// number travels as typed; one that the address would read as a number ("1.5" typed where the
// separator is a comma) or that begins with the mark below travels behind the mark, so that it
// comes back exactly as typed. A number written with a comma, as older links carry it, reads too.
inline constexpr char kVerbatimMark = '\'';

// A field's text as the address carries it, the field's separator being `separator`.
std::string addressTextOf(const std::string& fieldText, char separator);

// The field's text an address's text stands for, for a reader whose separator is `separator`.
std::string fieldTextOf(const std::string& addressText, char separator);

// The scroll position, ten times WFS, that an address's WFS text names: the number it reads as,
// with the point or a comma, when that is a whole number of tenths; nothing for another number.
// Raises EConvertError for a text that is not a number.
std::optional<int> wfsTenthsOf(const std::string& addressText);
