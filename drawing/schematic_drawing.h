// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/raster.h"

inline constexpr int kSchematicWidth = 463;
inline constexpr int kSchematicHeight = 199;

// The Pi attenuator's schematic: frame, terminals, wires, resistors, ground bars and labels,
// in white, black and green with hard edges: every pixel is exactly one of the three.
Raster drawSchematic();

// The same schematic drawn anew for a screen of the given device pixel ratio, rather than the
// picture enlarged: every element stands where the ratio puts it, every line of one width in
// the picture has one width here, and the labels are set in Liberation Sans at the size the
// ratio gives them. At a ratio of 1 it is drawSchematic(); otherwise the labels' glyphs come
// from the front end's renderLabelGlyph (label_font.h).
Raster drawSchematic(double ratio);
