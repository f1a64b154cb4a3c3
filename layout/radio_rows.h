// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/layout_table.h"

// Where the button of item `index` stands in a radio group of `count` items, one column, shared
// by the window and the web page: the rows share the height below the caption row, whose height
// is the font's cell, the remainder of the division split above and below them, and the column
// starts 8 pixels in.
constexpr Bounds radioRow(int groupWidth, int groupHeight, int count, int index,
                          int fontCellHeight) {
    const int shared = groupHeight - fontCellHeight - 5;
    const int rowHeight = shared / count;
    const int firstTop = fontCellHeight + 1 + (shared % count) / 2;
    return {8, firstTop + index * rowHeight, groupWidth - 10, rowHeight};
}
