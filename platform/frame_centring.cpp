// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_centring.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <algorithm>

#include "platform/window_frame.h"

namespace {

// A scaled window's position comes back rounded by a pixel; a move by a user is larger.
constexpr int kRoundingSlack = 2;
// How often a window that has not yet stood where it was put is put back there: enough for the
// window manager's own placement and its late answers, few enough that one which never lets
// the window go there gives up.
constexpr int kMostCorrections = 8;

}  // namespace

FrameCentring::FrameCentring(QWidget& window, std::function<QRect()> area,
                             std::function<QList<ScreenArea>()> screens)
    : QObject(&window), window_(window), area_(std::move(area)), screens_(std::move(screens)) {
    window_.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void FrameCentring::centre() {
    following_ = true;
    placeAnew();
}

void FrameCentring::placeAnew() {
    arrived_ = false;
    corrections_ = 0;
    place();
}

void FrameCentring::place() {
    frameAtCentring_ = frameMarginsOf(window_);
    const QRect area = area_();
    QRect frame = window_.geometry().marginsAdded(frameAtCentring_);
    frame.moveCenter(area.center());
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
    frame = placedFrame(frame, screens_());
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
    const bool wherePut =
        (window_.geometry().topLeft() - placed_).manhattanLength() <= kRoundingSlack;
    if (margins != frameAtCentring_) {
        frameAtCentring_ = margins;
        if (adapt_)
            adapt_();
        placeAnew();
    } else if (window_.size() != placedSize_) {
        // A box that lays its text out anew after it was shown grows about its old corner.
        placeAnew();
    } else if (wherePut) {
        arrived_ = arrived_ || !margins.isNull();
    } else if (arrived_) {
        following_ = false;  // moved by the user
    } else if (corrections_ < kMostCorrections) {
        ++corrections_;
        place();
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
