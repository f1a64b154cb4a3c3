// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMargins>
#include <QWidget>

// The widths of the frame the desktop draws around a top-level window: title bar and borders.
// Under X11 they are what the window manager has stated on the window (_NET_FRAME_EXTENTS),
// read afresh each time, since Qt keeps an earlier answer that may predate the frame; they
// are zero until the window manager has framed the window, or when none runs. Elsewhere they
// are Qt's. In the window's own (device-independent) pixels.
QMargins frameMarginsOf(const QWidget& window);

// Whether an event of the window system, as a native event filter receives it, tells that the
// window manager has stated or changed the window's frame: under X11 a change of
// _NET_FRAME_EXTENTS on the window. Elsewhere Qt's own move and resize events tell it.
bool announcesFrameOf(const QWidget& window, const QByteArray& eventType, void* message);
