// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;

// Keeps the control of a window that last had the keyboard focus, the menu bar aside, and gives
// the focus back to it after a menu command's box. The bar's own return of the focus only works
// while the bar still has it: a box opened from the bar leaves the window with no focus at all
// once it closes, and the user's next key would go nowhere.
class FocusReturn : public QObject {
  public:
    explicit FocusReturn(QMainWindow& window);

    // Once the command running now has ended, the control has the focus again, unless the user
    // has put it on another control meanwhile.
    void afterCommand();

  private:
    void follow(QWidget* now);
    void giveBack();

    QMainWindow& window_;
    QPointer<QWidget> control_;
};
