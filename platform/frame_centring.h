// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <functional>

// Centres a top-level window's frame, title bar and borders included, on an area of the
// desktop, and keeps it there until someone else moves it. Under X11 the window manager draws
// the frame only after it has mapped the window, so the first centring cannot count it; when
// the window manager states the frame (or changes it) the window is centred again. The frame's
// top-left corner never lies above or left of the screen's available area, so a window
// taller or wider than the screen keeps its title bar where it can be grabbed.
class FrameCentring : public QObject, public QAbstractNativeEventFilter {
  public:
    // `area` gives the rectangle to centre on, `screen` the available area of the screen the
    // window opens on; both are asked again at every centring.
    FrameCentring(QWidget& window, std::function<QRect()> area, std::function<QRect()> screen);

    // Centres the window now and follows its frame from here on.
    void centre();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void follow();

    QWidget& window_;
    std::function<QRect()> area_;
    std::function<QRect()> screen_;
    bool following_ = false;
    QMargins frameAtCentring_;  // the frame's margins as they were known when centred
    QPoint placed_;             // where the client area was put
    QSize placedSize_;          // and how large it was then
    QDeadlineTimer framing_;    // until then a move is the window manager's, not the user's
};
