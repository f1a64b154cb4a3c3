// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include "layout/label_fit.h"

static_assert(kNarrowestStretch == QFont::ExtraCondensed);

// A caption as it is drawn in a room: the text and the font's horizontal stretch.
struct FittedText {
    QString text;
    int stretch;
};

// The way to show `caption` in a room `room` pixels wide that keeps the most of it: the
// caption as it is, drawn no narrower than it needs (the widest stretch that fits, in steps of
// one percent down to kNarrowestStretch). A caption that fits no stretch is cut at the
// narrowest with an ellipsis; its whole text is then the label's hint. No value the window
// computes comes to that: the widest take 67 pixels of a 55-pixel room, which 76 % holds.
FittedText fittedText(const QString& caption, const QFont& font, int room);
