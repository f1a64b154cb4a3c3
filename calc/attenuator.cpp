// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/attenuator.h"

#include "calc/extended.h"

namespace {

// Every formula runs at extended precision; a result is rounded to double when it is stored,
// and later steps read the stored double.
double store(Extended value) { return value.toDouble(); }

// The square of a stored double, at extended precision.
Extended squared(Extended x) { return x * x; }

// A root takes its argument rounded to double.
Extended root(Extended x) { return Extended::sqrtOf(x.toDouble()); }

}  // namespace

void ObliczWartosci(TDaneTlumika& d) {
    const Extended W = d.WFS, R = d.Robc, P = d.Pnad, Rg = d.Rg;
    const Extended s = root(W * W - 1);

    // With the output open the input sees R1 ∥ (R2 + R3) = R·W; shorted, R1 ∥ R2 = R/W.
    const Extended R1 = d.R1 = store(R / (W - s));
    const Extended R3 = d.R3 = d.R1;
    const Extended R2 = d.R2 = store(R / s);

    // The transmitter: Ug behind Rg puts Uwenom across R.
    const Extended Uwenom = d.Uwenom = store(root(P * R));
    const Extended Ug = d.Ug = store(((Rg + R) * Uwenom) / R);

    // Output open: Ug divides into the input resistance R·W, and R2–R3 divide that again.
    const Extended Uweprzep = d.Uweprzep = store(((Ug * R) * W) / ((R * W) + Rg));
    const Extended Uwyinf = d.Uwyinf = store((Uweprzep * R3) / (R2 + R3));
    // Output shorted: the input resistance is R/W.
    const Extended Uwe0 = d.Uwe0 = store(((Ug * R) / W) / ((R / W) + Rg));

    // Each resistor in its worst state: R1 and R3 with the output open, R2 (then lying
    // directly across the input) with the output shorted.
    d.PR1 = store(squared(Uweprzep) / R1);
    d.PR2 = store(squared(Uwe0) / R2);
    d.PR3 = store(squared(Uwyinf) / R3);

    d.Iwenom = store(root(P / R));
    const Extended Iweprzet = d.Iweprzet = store(Uwe0 / (R / W));
    const Extended Iweinf = d.Iweinf = store(Uweprzep / (R * W));
    d.Pweinf = store(Uweprzep * Iweinf);
    d.Pwe0 = store(Uwe0 * Iweprzet);

    // Input over output voltage with R at the output.
    const Extended TlumU = d.TlumU = store(((R2 / R3) + 1) + (R2 / R));
    d.TlumP = store(squared(TlumU));
    d.TlumdB = store(Extended::log10Of(d.TlumU) * 20);
}
