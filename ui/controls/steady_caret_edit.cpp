// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/steady_caret_edit.h"

#include <QGuiApplication>
#include <QStyleHints>

SteadyCaretEdit::SteadyCaretEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (hasFocus())
            steadyTheCaretWhileTooLong();
    });
}

SteadyCaretEdit::~SteadyCaretEdit() { letTheCaretBlink(); }

bool SteadyCaretEdit::holdsTextTooLongToShow() const { return text().size() > width(); }

void SteadyCaretEdit::focusInEvent(QFocusEvent* event) {
    // Before QLineEdit starts the blink, so that a long text never blinks at all.
    steadyTheCaretWhileTooLong();
    QLineEdit::focusInEvent(event);
}

void SteadyCaretEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    letTheCaretBlink();
}

void SteadyCaretEdit::steadyTheCaretWhileTooLong() {
    if (!holdsTextTooLongToShow()) {
        letTheCaretBlink();
        return;
    }
    if (blinkTimeToRestore_)
        return;
    QStyleHints* hints = QGuiApplication::styleHints();
    blinkTimeToRestore_ = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
}

void SteadyCaretEdit::letTheCaretBlink() {
    if (!blinkTimeToRestore_)
        return;
    QGuiApplication::styleHints()->setCursorFlashTime(*blinkTimeToRestore_);
    blinkTimeToRestore_.reset();
}
