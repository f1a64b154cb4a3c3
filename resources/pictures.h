#pragma once

#include <QByteArray>
#include <QIcon>

// The schematic of the Pi attenuator as built into the program: a baseline JFIF JPEG.
QByteArray schematicJpeg();

// The program icon MAINICON, for the application's windows.
QIcon programIcon();
