// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the window font that the program carries, Liberation Sans Regular, one of the
// application's fonts, so that the window is laid out alike whichever fonts the system has.
// Where fontconfig maps that very font file already, the system's copy serves and the carried
// one is not unpacked: as it is where it is the family's only regular face, else added by its
// path. Windows has its own window font
// and is given none. Call once the application exists and before the first window is built.
void addCarriedFont();
