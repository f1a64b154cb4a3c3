// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The text colour for a background: the preferred one where it reads well enough (a contrast
// of at least 4.5:1), else black or white, whichever reads better. A theme's light text stays
// light on its own dark grey, but turns black on yellow or red.
QColor readableTextOn(const QColor& background, const QColor& preferred);
