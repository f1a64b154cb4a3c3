// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A line edit whose caret stops blinking while it holds a text longer than the field can ever
// show. QLineEdit lays out and draws its whole text at every blink, however small the area it
// repaints: with a pasted 100 kB number each blink cost some 20 ms, twice a second, for a text
// the user cannot read whole anyway. The caret then stays shown.
//
// The blink time stays the desktop's: only this field stops blinking. While the text is too
// long, QLineEdit is told the focus has left (which ends its blink and hides its caret) and the
// field draws a steady caret of its own; the focus itself stays here.
class SteadyCaretEdit : public QLineEdit {
  public:
    explicit SteadyCaretEdit(QWidget* parent, const QString& text = {});

    // Whether the text is too long for the field to ever show whole: no character is narrower
    // than a pixel, so more characters than the field is wide never fit.
    bool holdsTextTooLongToShow() const;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Stops or restarts QLineEdit's blink as the text and the room now ask.
    void followTextLength();

    bool caretSteady_ = false;
};
