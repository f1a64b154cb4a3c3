#pragma once

#include "raster.h"

inline constexpr int kSchematicWidth = 463;
inline constexpr int kSchematicHeight = 199;

// The Pi attenuator's schematic: frame, terminals, wires, resistors, ground bars and labels,
// in white, black and green with hard edges: every pixel is exactly one of the three.
Raster drawSchematic();
