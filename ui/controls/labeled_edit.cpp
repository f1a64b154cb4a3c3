// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/labeled_edit.h"

namespace {
constexpr int kLabelSpacing = 3;
}

LabeledEdit::LabeledEdit(QWidget* parent)
    : SteadyCaretEdit(parent), editLabel_(new AutoSizeLabel(parent)) {}

void LabeledEdit::placeEditLabel() {
    // A field at y 40 with a label 13 high puts the label at 24. A change of the label's height
    // needs another call, as moveEvent follows the field alone.
    editLabel_->move(x(), y() - kLabelSpacing - editLabel_->height());
}

void LabeledEdit::moveEvent(QMoveEvent* event) {
    SteadyCaretEdit::moveEvent(event);
    placeEditLabel();
}
