// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says texts to a screen reader without showing them. Every announcement is a notification of
// its own, holding its text as a label, that appears as it is made: a screen reader that reads
// a notification only after later ones came (five quick steps of the scroll bar) still finds
// its text. The announcer takes no room and draws nothing; opening the window says nothing.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};

// One announcement: a notification with its text.
class Announcement : public QWidget {
    Q_OBJECT
  public:
    Announcement(const QString& text, QWidget* parent);
};
