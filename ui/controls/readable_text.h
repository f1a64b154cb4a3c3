// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The contrast between two colours as WCAG weighs it: from 1 (the same light) to 21 (black on
// white), whichever is the lighter.
double contrastRatio(const QColor& first, const QColor& second);

// The text colour for a background: the preferred one where it reads well enough (a contrast
// of at least 4.5:1), else black or white, whichever reads better. A theme's light text stays
// light on its own dark grey, but turns black on yellow or red.
QColor readableTextOn(const QColor& background, const QColor& preferred);

// The colour for the edge of a control on a background: the preferred one where it stands out
// by the contrast asked, else the preferred colour moved toward black or white, whichever stands
// out more on the background, just far enough.
QColor edgeColourOn(const QColor& background, const QColor& preferred, double contrast);
