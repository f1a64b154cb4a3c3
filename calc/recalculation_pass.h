// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "calc/design_record.h"

// The three number texts the pass reads: Robc, Pnad and the typed Rg.
enum class InputText { Robc, Pnad, Rg };

// The fifteen values the pass shows, in the order it writes them: WFS, then fourteen results.
// The last four are worst-case values, each shown with its overload.
enum class ShownValue {
    WFS,
    R1,
    R2,
    PR1,
    PR2,
    PR3,
    TlumdB,
    TlumU,
    TlumP,
    Uwenom,
    Iwenom,
    Uweprzep,
    Iweprzet,
    Pweinf,
    Pwe0,
};
inline constexpr int kShownValueCount = 15;

// How far a worst-case value lies above its nominal value.
enum class Overload { None, Over20Percent, Over50Percent };

// How the transmitter's internal resistance Rg is chosen.
enum class RgChoice { Zero, EqualsRobc, Typed };

// What the pass needs of the window.
class RecalculationView {
  public:
    virtual ~RecalculationView() = default;
    virtual std::string inputText(InputText input) const = 0;
    virtual int wfsTenths() const = 0;  // ten times WFS, 11..100
    // How Rg is chosen; nothing when no choice is made, and Rg then keeps its value.
    virtual std::optional<RgChoice> rgChoice() const = 0;
    virtual void showValue(ShownValue value, const std::string& text) = 0;
    virtual void showOverload(ShownValue value, Overload overload) = 0;
    // Returns when the user has closed the modal message.
    virtual void showInformation(const std::string& message) = 0;
};

// Reads the window's inputs into the record, validates them, computes the design and shows
// the values and overloads; numbers are read and written with `separator`. A failed validation
// shows its message and ends the pass; a text that is not a number or an arithmetic fault raises
// the error and ends it, leaving what was shown before it.
void recalculateDesign(TDaneTlumika& design, RecalculationView& view, char separator);
