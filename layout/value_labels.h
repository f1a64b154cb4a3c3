// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "calc/recalculation_pass.h"
#include "layout/highlight.h"

// Which controls the recalculation pass reads and writes, by their layout names, and what is said
// and shown of an overload: shared by the window and the web page.

// The labels that show the pass's values, in the order of ShownValue.
inline constexpr std::array<const char*, kShownValueCount> kValueLabelNames{
    "LabelWFS",    "LabelR1R3",     "LabelR2",       "LabelPR1",    "LabelPR2",
    "LabelPR3",    "LabelTlumdB",   "LabelTlumU",    "LabelTlumP",  "LabelUwenom",
    "LabelIwenom", "LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0",
};

// The fields whose texts the pass reads, in the order of InputText.
inline constexpr std::array<const char*, 3> kInputFieldNames{
    "LabeledEditRobc",
    "LabeledEditPnad",
    "EditRg",
};

// A worst-case value's background: yellow over 20 %, red over 50 %.
constexpr Highlight overloadHighlight(Overload overload) {
    switch (overload) {
        case Overload::Over20Percent:
            return Highlight::clYellow;
        case Overload::Over50Percent:
            return Highlight::clRed;
        case Overload::None:
            break;
    }
    return Highlight::clBtnFace;
}

// A worst-case value's state, as a screen reader says it after the value.
constexpr const char* overloadStateText(Overload overload) {
    switch (overload) {
        case Overload::Over20Percent:
            return "przekr. o ponad 20%";
        case Overload::Over50Percent:
            return "przekr. o ponad 50%";
        case Overload::None:
            break;
    }
    return "w normie";
}
