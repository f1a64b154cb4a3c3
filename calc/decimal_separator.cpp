// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_separator.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

char singleByteOrPoint(std::string_view separator) {
    return separator.size() == 1 ? separator[0] : '.';
}

char LoadDecimalSeparator() {
#if defined(_WIN32)
    // A two-byte buffer: a separator longer than one character does not fit and the call fails.
    char buffer[2] = {};
    return GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer) > 0
               ? singleByteOrPoint(buffer)
               : '.';
#else
    // The user's setting, from LC_ALL, LC_NUMERIC or LANG, whatever the process locale is.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    const char separator = singleByteOrPoint(radix != nullptr ? radix : "");
    freelocale(user);
    return separator;
#endif
}
