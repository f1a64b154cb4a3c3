// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clears every floating-point status flag and establishes the process environment: extended
// intermediate precision where the unit has it, rounding to nearest. Faults are detected by
// the arithmetic itself, so no hardware trap is armed.
void InitFloatingPoint();
