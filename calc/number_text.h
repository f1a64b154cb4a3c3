// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/extended.h"

// The general number format: at most `precision` significant digits (clamped to 2..18),
// fixed notation for moderate magnitudes and scientific otherwise, the given decimal separator,
// no grouping, "INF" and "-INF" for the infinities and "NAN" for not-a-number. Never fails.
std::string NumberToText(double value, int precision, char separator);

// Reads the whole text of an input field at extended precision, with the given decimal
// separator. Raises EConvertError, with the text as it stands in the message, for a text that
// is not a number. Storing the result in a double field
// (Extended::toDouble) raises EOverflow beyond the double range.
Extended TextToNumber(const std::string& text, char separator);
