// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "calc/recalculation_pass.h"
#include "layout/value_labels.h"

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

// Adapts the layout that buildLayout built to the client area's font as it is now: every
// position, size and own font follows its text height, and the labels, caption labels and
// radio buttons fit again. What the controls hold stays.
void scaleLayout(QWidget& clientArea);

// Once the controls are drawn in the window's style: a field laid over a radio button's row
// (EditRg beside "Rwewn =") stands clear of the button's text, which is drawn narrower where a
// small text height would bring it to the field.
void keepCaptionsClearOfFields(const FormControls& controls);
