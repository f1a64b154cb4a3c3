// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A horizontal scroll bar that takes the keyboard focus and moves one step per key, whatever
// the desktop's style: Left, Up and Page Up go towards the minimum, Right, Down and Page Down
// towards the maximum, Home and End to the ends. A modal box that opens while an arrow, the trough
// or the thumb is held ends that press, so a held button cannot step again behind the box. A screen
// reader hears the quantity the position stands for, position / positionsPerUnit, written with
// the window's decimal separator (scroll_bar_accessible.h, installed at start-up).
class StepScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit StepScrollBar(QWidget* parent);

    int positionsPerUnit() const { return positionsPerUnit_; }
    void setPositionsPerUnit(int positions) { positionsPerUnit_ = positions; }
    char decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int positionsPerUnit_ = 1;
    char decimalSeparator_ = '.';
};
