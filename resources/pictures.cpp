// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include <QDirIterator>
#include <QFile>

QByteArray schematicJpeg() {
    QFile file(QStringLiteral(":/ferrowid/schematic.jpg"));
    file.open(QIODevice::ReadOnly);  // built in: cannot fail
    return file.readAll();
}

QIcon programIcon() {
    // The window carries the sizes a task bar or window switcher draws from the window itself,
    // up to 64 pixels (32 at a scale of 2), so that none is scaled from the 32-pixel picture.
    // Launchers and software centres take the larger ones from the installed icon theme; giving
    // the window 128 and 256 pixels too would add a tenth to the time to the first painted
    // window, decoding them and sending them to the X server.
    constexpr int kLargestWindowIconSide = 64;
    QIcon icon;
    // The folder holds the PNG files alone; a name filter would cost a regular expression's
    // compilation, and the library that runs it, before the first paint.
    QDirIterator sizes(QStringLiteral(":/ferrowid/icons/hicolor"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        const QString file = sizes.next();  // …/hicolor/32x32/apps/…png
        const int side = file.section(u'/', -3, -3).section(u'x', 0, 0).toInt();
        if (side <= kLargestWindowIconSide)
            icon.addFile(file, QSize(side, side));
    }
    return icon;
}
