// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// One screen of the desktop: all of it, and the part that windows may take (without panels).
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// The desktop's screens, the primary screen first; none while no screen is connected.
QList<ScreenArea> desktopScreens();

// The screen whose geometry holds the point, or the first (the primary) where none does.
ScreenArea screenHolding(QPoint point, const QList<ScreenArea>& screens);

// Where a window's frame goes that should stand at `wanted`: there, wherever it lies wholly on
// one screen's available area; otherwise centred on the available area of the screen that holds
// its centre (or the primary screen), as a window opened on that monitor alone would be. A frame
// larger than that area keeps its top-left corner at the area's, so that its title bar stays
// where it can be grabbed.
QRect placedFrame(const QRect& wanted, const QList<ScreenArea>& screens);
