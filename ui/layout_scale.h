// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "layout/layout_table.h"

// The layout's positions and sizes hold where the window font's text height, the height of its
// line, is kDesignTextHeight. On a screen where it measures otherwise, every stated position, size
// and own font is scaled by measured / kDesignTextHeight, and so is the client area, so that
// nothing is cut off and no empty band opens.

class LayoutScale {
  public:
    explicit LayoutScale(int measuredTextHeight) : measured_(measuredTextHeight) {}

    // A design length, rounded half away from zero.
    int operator()(int designValue) const;

    // Edges are scaled, not sizes, so that neighbours that touched still touch: the new width
    // is the scaled right edge minus the scaled left edge, and likewise the height.
    QRect operator()(const Bounds& design) const;

  private:
    int measured_;
};
