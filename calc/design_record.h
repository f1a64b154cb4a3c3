// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The design of one symmetric Pi attenuator: four inputs and nineteen results, all in SI units.
// The field order is part of the record's identity; do not reorder.
struct TDaneTlumika {
    double WFS = 0;       // maximum standing-wave ratio the transmitter may see (input)
    double Robc = 0;      // nominal load resistance [ohm] (input)
    double Pnad = 0;      // nominal transmitter power into Robc [W] (input)
    double Ug = 0;        // open-circuit voltage of the transmitter model [V]
    double Rg = 0;        // internal resistance of the transmitter [ohm] (input)
    double Uwenom = 0;    // nominal input voltage [V]
    double Uwe0 = 0;      // input voltage, output shorted [V]
    double Uweprzep = 0;  // input voltage, output open: the worst overvoltage [V]
    double Uwyinf = 0;    // output voltage, output open [V]
    double Iwenom = 0;    // nominal input current [A]
    double Iweprzet = 0;  // input current, output shorted: the worst overcurrent [A]
    double Iweinf = 0;    // input current, output open [A]
    double Pweinf = 0;    // input power, output open [W]
    double Pwe0 = 0;      // input power, output shorted [W]
    double R1 = 0;        // shunt resistor at the input [ohm]
    double R2 = 0;        // series resistor [ohm]
    double R3 = 0;        // shunt resistor at the output [ohm], always equal to R1
    double PR1 = 0;       // power in R1 with the output open [W]
    double PR2 = 0;       // power in R2 with the output shorted [W]
    double PR3 = 0;       // power in R3 with the output open [W]
    double TlumU = 0;     // voltage attenuation, input over output
    double TlumP = 0;     // power attenuation
    double TlumdB = 0;    // attenuation [dB]
};
