// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What fontconfig holds of the carried font's face, Liberation Sans at regular weight and
// upright: the very file the program carries (the same size and table directory), if it lists
// one, and whether that file is the only such face. Where it is, the program draws with the
// system's copy as it is; beside another version of the family it adds that copy by its path,
// mapped and shared with other programs either way, rather than unpacking its own.
struct SystemCarriedFont {
    QString file;  // empty where no face is the carried file
    bool alone = false;
};

SystemCarriedFont systemCarriedFont();
