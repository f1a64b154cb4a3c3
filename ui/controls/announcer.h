// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// Says a text to a screen reader without showing it: a notification, holding the text as a
// label, that appears anew with every announcement. It takes no room, draws nothing and stays
// hidden until the first announcement, so that opening the window says nothing.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

  private:
    QLabel* text_;
};
