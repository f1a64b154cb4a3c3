// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/announcer.h"

#include <QAccessible>
#include <QLabel>

Announcer::Announcer(QWidget* parent) : QWidget(parent), text_(new QLabel(this)) {
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& text) {
    text_->setText(text);
    // Screen readers speak a notification as it comes into view. Showing it the first time says
    // so; later it is shown already, and is said to appear again. It is never hidden in between,
    // since a screen reader may speak a notification's going as well.
    if (isHidden()) {
        show();
        return;
    }
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}
