// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout_scale.h"

#include <cmath>

int LayoutScale::operator()(int designValue) const {
    return static_cast<int>(
        std::lround(static_cast<double>(designValue) * measured_ / kDesignTextHeight));
}

QRect LayoutScale::operator()(const Bounds& design) const {
    // At text height 20 against 16, left 2 and width 2 give edges 3 and 5, so width 2; scaling the
    // width alone would give 3 and overlap a neighbour.
    const int left = (*this)(design.left);
    const int top = (*this)(design.top);
    return {left, top, (*this)(design.left + design.width) - left,
            (*this)(design.top + design.height) - top};
}
