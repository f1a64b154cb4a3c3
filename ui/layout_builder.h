// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "calc/recalculation_pass.h"
#include "ui/value_labels.h"

class AutoSizeLabel;
class QLineEdit;
class QWidget;
class RadioGroup;
class SchematicImage;
class StepScrollBar;

// The controls the window reads and writes, as the layout built them.
struct FormControls {
    StepScrollBar* wfs;                                    // ScrollBarWFS
    QLineEdit* robc;                                       // LabeledEditRobc
    QLineEdit* pnad;                                       // LabeledEditPnad
    QLineEdit* rg;                                         // EditRg
    RadioGroup* rgChoice;                                  // RadioGroupRg
    std::array<AutoSizeLabel*, kShownValueCount> results;  // kValueLabelNames
    SchematicImage* schematic;                             // Image1
};

// Builds every component of the layout table into the client area, named by its layout name,
// and adapts it to the screen: the measured text height of the client area's font scales
// every position, size and own font, and the client area's own size. Then the labels fit
// their texts, the caption labels follow their fields, the radio buttons are arranged and
// the tab stops are chained in their layout order. Returns the controls the window uses.
FormControls buildLayout(QWidget& clientArea);
