// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/raster.h"

// The picture as the program stores it: a baseline JFIF 1.01 JPEG (no density unit, aspect
// 1:1, no other application segment or comment), Y/Cb/Cr sampled 2x2/1x1/1x1, the example
// quantisation tables of the JPEG standard scaled to 70 % (quality 65), its example Huffman
// tables, one interleaved scan and no restart interval. The same picture always gives the
// same bytes.
std::vector<std::uint8_t> encodeJpeg(const Raster& picture);
