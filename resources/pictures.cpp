#include "pictures.h"

#include <QFile>

QByteArray schematicJpeg() {
    QFile file(QStringLiteral(":/ferrowid/schematic.jpg"));
    file.open(QIODevice::ReadOnly);  // built in: cannot fail
    return file.readAll();
}

QIcon programIcon() { return QIcon(QStringLiteral(":/ferrowid/ferrowid.png")); }
