// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_centring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include "platform/window_frame.h"

namespace {

// A scaled window's position comes back rounded by a pixel; a move by a user is larger.
constexpr int kRoundingSlack = 2;
// A window manager may place a new window by its own rule as it frames it (openbox puts a
// dialog over its parent). Moves before the frame is known, and in the second after the window
// is centred or its frame becomes known, are its doing, not the user's, who cannot have grabbed
// the title bar yet: the window goes back to the centre.
constexpr int kFramingMilliseconds = 1000;

}  // namespace

FrameCentring::FrameCentring(QWidget& window, std::function<QRect()> area,
                             std::function<QRect()> screen)
    : QObject(&window), window_(window), area_(std::move(area)), screen_(std::move(screen)) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void FrameCentring::centre() {
    following_ = true;
    framing_.setRemainingTime(kFramingMilliseconds);
    place();
}

void FrameCentring::place() {
    frameAtCentring_ = frameMarginsOf(window_);
    QRect frame = window_.geometry().marginsAdded(frameAtCentring_);
    frame.moveCenter(area_().center());
    // Only ever moved down and right: the title bar and its left end stay reachable.
    const QRect available = screen_();
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    // The client area's place, with the frame as this program knows it rather than as Qt
    // remembers it.
    placed_ = frame.marginsRemoved(frameAtCentring_).topLeft();
    placedSize_ = window_.size();
    if (QWindow* handle = window_.windowHandle())
        handle->setPosition(placed_);
    else
        window_.move(placed_);
}

void FrameCentring::follow() {
    if (!following_ || !window_.isVisible())
        return;
    const QMargins margins = frameMarginsOf(window_);
    // A box that lays its text out anew after it was shown grows about its old corner.
    if (margins != frameAtCentring_ || window_.size() != placedSize_) {
        place();
        framing_.setRemainingTime(kFramingMilliseconds);
    } else if ((window_.geometry().topLeft() - placed_).manhattanLength() > kRoundingSlack) {
        if (margins.isNull() || !framing_.hasExpired())
            place();
        else
            following_ = false;  // moved by the user
    }
}

bool FrameCentring::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
    if (following_ && announcesFrameOf(window_, eventType, message))
        follow();
    return false;  // Qt handles the event as well
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    // Where Qt knows the frame itself, it comes with a move, a resize or the activation.
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
                follow();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}
