// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/program_icon.h"

// The name the desktop knows the program by: its desktop entry, its icons and its software-centre
// metadata all carry it.
inline constexpr char kApplicationId[] = "org.ferrowid.Ferrowid";

// The sizes of the hicolor icon theme that a desktop asks for.
inline constexpr std::array<int, 8> kDesktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

using IconGrid = std::array<IconPixel, kIconSize * kIconSize>;

// The icon at size x size, row by row, taken from the grid pixel for pixel so that it keeps its
// two colours and hard edges: an enlargement repeats each pixel (nearest neighbour); a reduction
// gives each pixel the strongest of the grid pixels it covers, black over green over
// transparent, so that no 1-px wire drops out.
std::vector<IconPixel> resizeIcon(const IconGrid& grid, int size);

// The grid as a scalable SVG: one square-edged rectangle for each run of a colour in a row.
std::string iconSvg(const IconGrid& grid);
