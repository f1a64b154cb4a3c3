// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/first_showing.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// Shows the window at once, or leaves that to a connection on the application's screenAdded
// signal.
void showOnceAScreenIsConnected(QWidget& window) {
    if (QGuiApplication::primaryScreen() != nullptr) {
        window.show();
        return;
    }
    // As the window's child and the connection's context, this object ends the wait when either of
    // them is deleted.
    auto* waiting = new QObject(&window);
    QObject::connect(qApp, &QGuiApplication::screenAdded, waiting,
                     [waiting, shown = QPointer<QWidget>(&window)] {
                         if (shown != nullptr)
                             shown->show();
                         waiting->deleteLater();
                     });
}
