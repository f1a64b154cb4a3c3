// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include "ui/label_fit.h"

static_assert(kNarrowestStretch == QFont::ExtraCondensed);

// A caption as it is drawn in a room: the text and the font's horizontal stretch.
struct FittedText {
    QString text;
    int stretch;
};

// The way to show `caption` in a room `room` pixels wide that keeps the most of it. The
// caption as it is, drawn no narrower than it needs (the widest stretch that fits, in steps
// of one percent down to kNarrowestStretch). A number that fits no stretch is written in its
// exponent form, with the same digits, where that is narrower ("4,472E-4" for "0,0004472");
// failing that, it is rounded half up to fewer digits and marked "≈" ("≈1,6E-300"). Any
// other text is cut with an ellipsis.
FittedText fittedText(const QString& caption, const QFont& font, int room);

// A number text written with at most `digits` significant digits, rounded half up from its
// own digits, in fixed notation or, where `exponentForm` is set, in the exponent form. A
// separator is needed only where the result has a fraction, and is taken from the text; an
// empty string when the text is no number, or when it has no separator and the result
// would need one.
QString numberWithDigits(const QString& number, int digits, bool exponentForm);
