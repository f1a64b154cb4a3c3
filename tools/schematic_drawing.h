#pragma once

#include "raster.h"

inline constexpr int kSchematicWidth = 463;
inline constexpr int kSchematicHeight = 199;

// The Pi attenuator's schematic: frame, terminals, wires, resistors, ground bars and labels,
// white, black and green with hard edges, exactly as the picture's pixel tables give them.
Raster drawSchematic();
