// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blink_replay_edit.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

BlinkReplayEdit::BlinkReplayEdit(QWidget* parent) : QLineEdit(parent) {}

bool BlinkReplayEdit::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // QLineEdit restarts its blink with the caret shown on these.
    switch (event->type()) {
        case QEvent::KeyPress:
            caretRestarted_ = caretRestarted_ || event->isAccepted();
            break;
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::Show:
            caretRestarted_ = true;
            break;
        default:
            break;
    }
    return handled;
}

void BlinkReplayEdit::paintEvent(QPaintEvent* event) {
    const Look look = currentLook();
    if (look == look_ && showAgain(event->region()))
        return;
    QLineEdit::paintEvent(event);
    remember(look, event->region());
}

// Puts back the picture QLineEdit would paint now, if it is known and all that is asked for.
bool BlinkReplayEdit::showAgain(const QRegion& asked) {
    if (paintedImage() == nullptr || !asked.subtracted(area_).isEmpty())
        return false;
    if (caretRestarted_) {
        if (shownWithCaret_ == false && !pictures_[1].isNull())
            std::swap(pictures_[0], pictures_[1]);
        else if (shownWithCaret_ != true)
            return false;
        shownWithCaret_ = true;
        caretRestarted_ = false;
    } else {
        // A blink.
        if (pictures_[1].isNull())
            return false;
        std::swap(pictures_[0], pictures_[1]);
        if (shownWithCaret_)
            shownWithCaret_ = !*shownWithCaret_;
    }
    QPainter painter(this);
    painter.drawImage(area_.topLeft(), pictures_[0]);
    return true;
}

BlinkReplayEdit::Look BlinkReplayEdit::currentLook() const {
    return {text(),
            cursorPosition(),
            selectionStart(),
            selectionLength(),
            hasFocus(),
            isEnabled(),
            isActiveWindow(),
            underMouse(),
            rect(),
            palette().cacheKey(),
            font()};
}

QImage* BlinkReplayEdit::paintedImage(QPointF* origin) const {
    // Only a paint into the window's own raster image can be read back: grab() and render()
    // paint elsewhere.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    QBackingStore* store = backingStore();
    if (device == nullptr || store == nullptr || device != store->paintDevice() ||
        device->devType() != QInternal::Image)
        return nullptr;
    if (origin != nullptr)
        *origin = -offset;
    return static_cast<QImage*>(device);
}

QImage BlinkReplayEdit::pictureOf(const QImage& image, const QRect& area, QPointF origin) const {
    const qreal ratio = image.devicePixelRatio();
    const QRectF scaled((origin + area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    if (scaled.toAlignedRect() != scaled.toRect() || !image.rect().contains(scaled.toRect()))
        return {};  // not whole pixels of the image
    QImage picture = image.copy(scaled.toRect());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void BlinkReplayEdit::remember(const Look& look, const QRegion& painted) {
    QPointF origin;
    const QImage* image = paintedImage(&origin);
    // QLineEdit has just placed its text: the caret's neighbourhood is where it now updates.
    const QRect area = cursorRect() & rect();
    const QImage picture = image != nullptr && QRegion(area).subtracted(painted).isEmpty()
                               ? pictureOf(*image, area, origin)
                               : QImage();
    const bool withCaret = std::exchange(caretRestarted_, false);
    if (picture.isNull()) {
        forget();
        return;
    }
    // A new look, or a third picture of the same one: what the pictures showed has changed.
    if (look != look_ || area != area_ ||
        (picture != pictures_[0] && !pictures_[1].isNull() && picture != pictures_[1])) {
        forget();
        look_ = look;
        area_ = area;
    }
    // Of the same look, another picture is the other phase.
    if (picture != pictures_[0]) {
        pictures_[1] = std::exchange(pictures_[0], picture);
        if (shownWithCaret_)
            shownWithCaret_ = !*shownWithCaret_;
    }
    if (withCaret)
        shownWithCaret_ = true;
}

void BlinkReplayEdit::forget() {
    look_ = Look();
    area_ = QRect();
    pictures_[0] = QImage();
    pictures_[1] = QImage();
    shownWithCaret_.reset();
}
