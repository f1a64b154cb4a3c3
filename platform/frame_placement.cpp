// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// A window across the seam of two monitors is cut by their bezels, or split across screens of
// different scales: it is kept only where one screen shows it whole.
bool liesOnOneScreen(const QRect& frame, const QList<ScreenArea>& screens) {
    return std::ranges::any_of(
        screens, [&frame](const ScreenArea& screen) { return screen.available.contains(frame); });
}

// The start of a span of `length` centred in [first, first + room), or `first` where it is
// longer than the room.
int centredIn(int length, int first, int room) { return first + std::max(0, (room - length) / 2); }

}  // namespace

QList<ScreenArea> desktopScreens() {
    QList<ScreenArea> screens;
    // None while no screen is connected (a laptop's lid closed on a docking station).
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return screens;
    screens.append({primary->geometry(), primary->availableGeometry()});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

ScreenArea screenHolding(QPoint point, const QList<ScreenArea>& screens) {
    const auto holding = std::ranges::find_if(
        screens, [point](const ScreenArea& screen) { return screen.geometry.contains(point); });
    return holding != screens.end() ? *holding : screens.value(0);
}

QRect placedFrame(const QRect& wanted, const QList<ScreenArea>& screens) {
    if (screens.isEmpty() || liesOnOneScreen(wanted, screens))
        return wanted;
    const QRect area = screenHolding(wanted.center(), screens).available;
    return {centredIn(wanted.width(), area.left(), area.width()),
            centredIn(wanted.height(), area.top(), area.height()), wanted.width(), wanted.height()};
}
