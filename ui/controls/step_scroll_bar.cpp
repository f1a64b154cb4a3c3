// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/step_scroll_bar.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <cstdlib>

StepScrollBar::StepScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);  // Qt's scroll bars take no focus of their own
}

bool StepScrollBar::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        // As if the button were let go: stops the repeat and the drag.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }
    return QScrollBar::event(event);
}

void StepScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}

void StepScrollBar::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120;
    // Turned forward or to the left the wheel moves towards the minimum, as Qt's bars do.
    const QPoint turned = event->angleDelta();
    const int angle = std::abs(turned.x()) > std::abs(turned.y()) ? turned.x() : turned.y();
    if ((angle > 0 && wheelAngle_ < 0) || (angle < 0 && wheelAngle_ > 0))
        wheelAngle_ = 0;  // turned back: a partial notch the other way counts for nothing
    wheelAngle_ += angle;
    for (; wheelAngle_ >= kNotch; wheelAngle_ -= kNotch)
        triggerAction(SliderSingleStepSub);
    for (; wheelAngle_ <= -kNotch; wheelAngle_ += kNotch)
        triggerAction(SliderSingleStepAdd);
    event->accept();
}
