// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QScreen>
#include <QSize>
#include <functional>

#include "layout/layout_table.h"
#include "ui/layout_scale.h"

// The window font for a screen of the given logical resolution: "MS Sans Serif" on Windows where
// the system has it, otherwise Liberation Sans at 14 pixels, whose line is 16 pixels high, the
// text height the layout is laid out for, narrowed to the layout's caption widths. Qt's unscaled
// desktop is 96 logical dots per inch; a desktop set to a different font resolution grows or
// shrinks the font with it, and the measured text height then scales the whole layout.
QFont windowFont(double logicalDotsPerInch);
// The window font for the screen the window opens on; with no screen connected, the unscaled
// desktop's.
QFont windowFontOn(const QScreen* screen);

// A component's own font, scaled with the layout.
QFont ownFontFor(OwnFont font, const LayoutScale& scale);

// The height of a line of text in the font (ascent and descent, not the ink of a glyph): what
// the layout's scale is measured by.
int measuredTextHeight(const QFont& font);

// The window font with which the window, frame included, fits an area: `natural` wherever it
// does already, else the largest smaller pixel size with which it does (the layout scales with
// the font's text height), or the smallest tried where none does. `framedSize` gives the
// window's size with its frame for a font.
QFont windowFontFitting(const QFont& natural, const QSize& area,
                        const std::function<QSize(const QFont&)>& framedSize);
