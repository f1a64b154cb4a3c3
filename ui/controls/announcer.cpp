// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/announcer.h"

#include <QLabel>

namespace {

// The announcements kept: a burst of passes is read in full, and older ones, long read, go.
constexpr qsizetype kKeptAnnouncements = 16;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::announce(const QString& text) {
    // Screen readers speak a notification as it comes into view. None is hidden again, since a
    // screen reader may speak a notification's going as well.
    auto* announcement = new Announcement(text, this);
    announcement->show();
    const QList<Announcement*> made = findChildren<Announcement*>(Qt::FindDirectChildrenOnly);
    for (qsizetype index = 0; index + kKeptAnnouncements < made.size(); ++index)
        made[index]->deleteLater();
}

Announcement::Announcement(const QString& text, QWidget* parent) : QWidget(parent) {
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    new QLabel(text, this);
}
