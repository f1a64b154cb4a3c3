// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fitted_text.h"

#include <QFontMetrics>
#include <optional>

namespace {

QFont stretched(const QFont& font, int stretch) {
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    return narrowed;
}

// Measured on a copy of the font set to this stretch, so the caller's font stays as it is.
int widthOf(const QString& text, const QFont& font, int stretch) {
    return QFontMetrics(stretched(font, stretch)).size(Qt::TextSingleLine, text).width();
}

// The widest stretch at which the text fits the room, if any.
std::optional<int> widestStretchFitting(const QString& text, const QFont& font, int room) {
    if (text.isEmpty())
        return std::nullopt;
    if (widthOf(text, font, font.stretch()) <= room)
        return font.stretch();
    // AnyStretch is 0, from which the search could not count down, so it is taken as the
    // unstretched 100.
    const int natural = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    // Trying the narrowest stretch first spares the search when nothing fits, and lets the last
    // return go without measuring again.
    if (natural <= kNarrowestStretch || widthOf(text, font, kNarrowestStretch) > room)
        return std::nullopt;
    // Counting down makes the first stretch that fits the widest: from 100 it tries 99 to 63,
    // leaving 62 to the return below.
    for (int stretch = natural - 1; stretch > kNarrowestStretch; --stretch) {
        if (widthOf(text, font, stretch) <= room)
            return stretch;
    }
    return kNarrowestStretch;
}

}  // namespace

FittedText fittedText(const QString& caption, const QFont& font, int room) {
    if (const std::optional<int> stretch = widestStretchFitting(caption, font, room))
        return {caption, *stretch};
    // A font already narrower than 62 keeps its own stretch, say 50, so that cutting the text
    // never widens it.
    const int narrowest =
        std::min(kNarrowestStretch,
                 font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch());
    return {QFontMetrics(stretched(font, narrowest)).elidedText(caption, Qt::ElideRight, room),
            narrowest};
}
