// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/highlight_colour.h"

QColor highlightColour(Highlight highlight, const QPalette& palette) {
    switch (highlight) {
        case Highlight::clYellow:
            return {255, 255, 0};
        case Highlight::clRed:
            return {255, 0, 0};
        case Highlight::clBtnFace:
            break;
    }
    return palette.color(QPalette::Button);
}
