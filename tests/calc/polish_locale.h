// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <locale.h>

// Tests that read the separator from the Polish locale, whose separator is a comma, need the
// C library to have that locale; without it they fail with this explanation.
inline constexpr const char* kPolishLocaleMissing =
    "the pl_PL.UTF-8 locale is not installed: generate it with locale-gen "
    "(scripts/setup.sh does)";

inline bool polishLocaleInstalled() {
    const locale_t polish = newlocale(LC_NUMERIC_MASK, "pl_PL.UTF-8", static_cast<locale_t>(0));
    if (polish == static_cast<locale_t>(0))
        return false;
    freelocale(polish);
    return true;
}
