// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/highlight_colour.h"

// The yellow and red come from fixed constants and ignore the palette; clBtnFace leaves the switch
// for the palette's Button colour, and so follows the desktop's theme.
QColor highlightColour(Highlight highlight, const QPalette& palette) {
    switch (highlight) {
        case Highlight::clYellow:
            return {kOverloadYellow.red, kOverloadYellow.green, kOverloadYellow.blue};
        case Highlight::clRed:
            return {kOverloadRed.red, kOverloadRed.green, kOverloadRed.blue};
        case Highlight::clBtnFace:
            break;
    }
    return palette.color(QPalette::Button);
}
