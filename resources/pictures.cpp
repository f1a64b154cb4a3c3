#include "pictures.h"

#include <QDirIterator>
#include <QFile>

QByteArray schematicJpeg() {
    QFile file(QStringLiteral(":/ferrowid/schematic.jpg"));
    file.open(QIODevice::ReadOnly);  // built in: cannot fail
    return file.readAll();
}

QIcon programIcon() {
    // Every size is given, so that the desktop picks the one it needs instead of scaling one.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/ferrowid/icons/hicolor"), {QStringLiteral("*.png")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}
