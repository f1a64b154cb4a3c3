// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The decimal separator of the user's numeric locale, read afresh at each call; "." when the
// locale gives no separator or one longer than a single byte. Whoever shows numbers keeps the
// separator it read and hands it to every conversion.
char LoadDecimalSeparator();

// The separator a locale's text gives: its one byte, or "." for an empty text or one longer
// than a single byte (a separator outside ASCII is several bytes in UTF-8).
char singleByteOrPoint(std::string_view separator);
