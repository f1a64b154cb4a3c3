#pragma once

#include <QScrollBar>

// A horizontal scroll bar that takes the keyboard focus and moves one step per key, whatever
// the desktop's style: Left, Up and Page Up go towards the minimum, Right, Down and Page Down towards
// the maximum, Home and End to the ends. A modal box that opens while an arrow, the trough or
// the thumb is held ends that press, so a held button cannot step again behind the box.
class StepScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit StepScrollBar(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
