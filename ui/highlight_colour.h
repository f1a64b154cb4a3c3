// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

#include "layout/highlight.h"

// The colour of a highlight: the palette's button face, which is also the window's
// background, or pure yellow or pure red.
QColor highlightColour(Highlight highlight, const QPalette& palette);
