// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/steady_caret_edit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>

SteadyCaretEdit::SteadyCaretEdit(QWidget* parent, const QString& text) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, &SteadyCaretEdit::followTextLength);
}

bool SteadyCaretEdit::holdsTextTooLongToShow() const { return text().size() > width(); }

void SteadyCaretEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    caretSteady_ = false;
    followTextLength();
}

void SteadyCaretEdit::focusOutEvent(QFocusEvent* event) {
    caretSteady_ = false;
    QLineEdit::focusOutEvent(event);
}

// A field re-fitted to another screen may now show, or no longer show, its whole text.
void SteadyCaretEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    followTextLength();
}

void SteadyCaretEdit::followTextLength() {
    if (!hasFocus())
        return;
    const bool steady = holdsTextTooLongToShow();
    if (steady == caretSteady_)
        return;
    caretSteady_ = steady;
    // Told the window lost its activation, QLineEdit keeps the selection and the text and only
    // stops (or, told it is back, restarts) its caret.
    if (steady) {
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&away);
    } else {
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QLineEdit::focusInEvent(&back);
    }
    update();
}

void SteadyCaretEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!caretSteady_ || hasSelectedText())
        return;
    // Where QLineEdit draws its own caret: in the middle of the rectangle it reports for it
    // (the odd pixel to the right), one text line high, as wide as the style's caret.
    const QRect around = cursorRect();
    const int caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const int left = around.left() + (around.width() - caretWidth + 1) / 2;
    QPainter painter(this);
    painter.fillRect(QRect(left, around.top(), caretWidth, fontMetrics().height()),
                     palette().brush(QPalette::Text));
}
