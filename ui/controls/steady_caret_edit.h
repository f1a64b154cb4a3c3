// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <optional>

// A line edit whose caret stops blinking while it holds a text longer than the field can ever
// show. QLineEdit lays out and draws its whole text at every blink, however small the area it
// repaints: with a pasted 100 kB number each blink cost some 20 ms, twice a second, for a text
// the user cannot read whole anyway. The caret then stays shown, as with a blink time of zero.
class SteadyCaretEdit : public QLineEdit {
  public:
    explicit SteadyCaretEdit(QWidget* parent, const QString& text = {});
    ~SteadyCaretEdit() override;

    // Whether the text is too long for the field to ever show whole: no character is narrower
    // than a pixel, so more characters than the field is wide never fit.
    bool holdsTextTooLongToShow() const;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void steadyTheCaretWhileTooLong();
    void letTheCaretBlink();

    // The application's blink time while this field keeps the caret steady: the blink is
    // the application's, and only the field with the focus shows a caret.
    std::optional<int> blinkTimeToRestore_;
};
