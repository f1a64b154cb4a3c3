// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/carried_font.h"

#if !defined(_WIN32)
#include <QFontDatabase>
#include <QResource>
#endif
#if FERROWID_SYSTEM_FONT_CHECK
#include "resources/system_carried_font.h"
#endif

void addCarriedFont() {
#if !defined(_WIN32)
#if FERROWID_SYSTEM_FONT_CHECK
    const SystemCarriedFont system = systemCarriedFont();
    if (system.alone)
        return;
    // Beside another version of the family, the system's copy is added as the application's
    // font, which Qt prefers to the system's faces of the same family and style, as it would the
    // unpacked one. Added by its path, it is mapped, not read.
    if (!system.file.isEmpty()) {
        QFontDatabase::addApplicationFont(system.file);
        return;
    }
#endif
    // Built in: it cannot be missing, and the family it adds is the one the window asks for.
    // Given as data, it is unpacked once: added by its name, Qt would unpack it again to draw.
    QFontDatabase::addApplicationFontFromData(
        QResource(QStringLiteral(":/ferrowid/fonts/LiberationSans-Regular.ttf"))
            .uncompressedData());
#endif
}
