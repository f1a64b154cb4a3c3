// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/design_record.h"

// The design formulas evaluated independently with MPFR: every operation correctly rounded to
// a 64-bit significand, every stored result rounded to double, roots and the logarithm taking
// doubles. Checks the production arithmetic bit for bit. Inputs must be of ordinary magnitude.
TDaneTlumika referenceDesign(double wfs, double robc, double pnad, double rg);

// Position × 0.1 with 0.1 and the product at 64-bit precision, rounded to double.
double referenceWfs(int position);

// value / nominal at 64-bit precision compared with a double threshold: -1, 0 or 1.
int referenceCompareRatio(double value, double nominal, double threshold);
