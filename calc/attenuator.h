// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/design_record.h"

// Computes the nineteen results of a design from its four inputs WFS, Robc, Pnad and Rg, in
// place. The inputs must be valid: WFS one of 1.1 … 10.0, Robc > 0, Pnad > 0, Rg >= 0.
// An arithmetic fault (only with inputs of extreme magnitude) raises EOverflow, EZeroDivide or
// EInvalidOp at the faulting step; the results stored before it keep their new values.
void ObliczWartosci(TDaneTlumika& d);
