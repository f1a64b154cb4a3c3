#pragma once

#include <QByteArray>
#include <QIcon>

// The schematic of the Pi attenuator as built into the program: a baseline JFIF JPEG.
QByteArray schematicJpeg();

// The program icon MAINICON at every size the desktop uses, for the application's windows.
QIcon programIcon();
