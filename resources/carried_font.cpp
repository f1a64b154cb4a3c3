// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/carried_font.h"

#if !defined(_WIN32)
#include <QFontDatabase>
#endif

void addCarriedFont() {
#if !defined(_WIN32)
    // Built in: it cannot be missing, and the family it adds is the one the window asks for.
    QFontDatabase::addApplicationFont(
        QStringLiteral(":/ferrowid/fonts/LiberationSans-Regular.ttf"));
#endif
}
