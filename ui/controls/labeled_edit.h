// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/auto_size_label.h"
#include "ui/controls/steady_caret_edit.h"

// A one-line field with its caption label above it: the label's left edge is the field's and
// its bottom lies 3 pixels above the field, wherever the field goes. The label is a sibling of
// the field, so it carries its own hint.
class LabeledEdit : public SteadyCaretEdit {
    Q_OBJECT
  public:
    explicit LabeledEdit(QWidget* parent);

    AutoSizeLabel& editLabel() const { return *editLabel_; }
    void placeEditLabel();

  protected:
    void moveEvent(QMoveEvent* event) override;

  private:
    AutoSizeLabel* editLabel_;
};
