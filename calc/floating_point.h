// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clears every floating-point status flag and establishes the environment the arithmetic
// needs (see EnsureFloatingPoint).
void InitFloatingPoint();

// Puts back, where anything has changed it, the environment that makes every result the same
// to the bit: extended intermediate precision where the unit has it, rounding to nearest,
// subnormal numbers kept, every exception masked, since faults are detected by the arithmetic
// itself. A library, a plugin or a host program may change it behind the program's back, so
// every pass starts with this; reading the control words costs a few nanoseconds.
void EnsureFloatingPoint();
