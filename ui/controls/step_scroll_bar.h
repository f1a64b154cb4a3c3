// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A horizontal scroll bar that takes the keyboard focus and moves one step per key, whatever
// the desktop's style: Left, Up and Page Up go towards the minimum, Right, Down and Page Down
// towards the maximum, Home and End to the ends. A wheel's notch (120 units of angle, however a
// high-resolution wheel or touchpad divides them) is one step too, and only the left button
// works the bar, as every other input moves it by one. A modal box that opens while an arrow, the
// trough or the thumb is held ends that press, so a held button cannot step again behind the box. A
// screen reader hears the quantity the position stands for, position / positionsPerUnit, written
// with the window's decimal separator (scroll_bar_accessible.h, installed at start-up).
class StepScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit StepScrollBar(QWidget* parent);

    int positionsPerUnit() const { return positionsPerUnit_; }
    void setPositionsPerUnit(int positions) { positionsPerUnit_ = positions; }
    char decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    // Whether a held arrow or trough will step again.
    bool isRepeating() const { return repeatAction() != SliderNoAction; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    int positionsPerUnit_ = 1;
    char decimalSeparator_ = '.';
    int wheelAngle_ = 0;  // turned since the last step, in eighths of a degree
};
