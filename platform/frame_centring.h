// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <functional>

#include "platform/frame_placement.h"

// Centres a top-level window's frame, title bar and borders included, on an area of the
// desktop, and keeps it there until someone else moves it. Under X11 the window manager draws
// the frame only after it has mapped the window, so the first centring cannot count it; when
// the window manager states the frame (or changes it) the window is centred again. The frame
// is never put above or left of the area's top-left corner, and where it would not lie wholly
// on the screens it is moved onto one (see placedFrame).
//
// A window manager may place a new window by its own rule as it frames it (openbox puts a
// dialog over its parent), and its answers to earlier requests may still be on their way: until
// the window has once stood where it was put, with its frame known, a move elsewhere is put
// right (a few times at most, should the window manager insist). From then on a move is the
// user's, and the window stays where the user put it.
class FrameCentring : public QObject, public QAbstractNativeEventFilter {
  public:
    // `area` gives the rectangle to centre on, `screens` the desktop's screens; both are asked
    // again at every centring.
    FrameCentring(QWidget& window, std::function<QRect()> area,
                  std::function<QList<ScreenArea>()> screens = desktopScreens);

    // Centres the window now and follows its frame from here on.
    void centre();
    // Called when the frame becomes known or changes, before the window is centred again: the
    // window may change its size to fit the screen with the frame.
    void whenFramed(std::function<void()> adapt) { adapt_ = std::move(adapt); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeAnew();
    void place();
    void follow();

    QWidget& window_;
    std::function<QRect()> area_;
    std::function<QList<ScreenArea>()> screens_;
    std::function<void()> adapt_;
    bool following_ = false;
    bool arrived_ = false;      // the window has stood where it was put, framed
    int corrections_ = 0;       // moves put right since it was put there
    QMargins frameAtCentring_;  // the frame's margins as they were known when centred
    QPoint placed_;             // where the client area was put
    QSize placedSize_;          // and how large it was then
};
