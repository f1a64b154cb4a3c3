// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>

// The schematic of the Pi attenuator as built into the program: a baseline JFIF JPEG.
QByteArray schematicJpeg();

// The program icon MAINICON at every size the desktop uses, for the application's windows.
QIcon programIcon();
