// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

#include "tools/program_icon.h"

// Icon pixels, size x size row by row, as a 32-bit image with full or no transparency.
QImage iconImage(const std::vector<IconPixel>& pixels, int size);
