// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_return.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

FocusReturn::FocusReturn(QMainWindow& window) : QObject(&window), window_(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { follow(now); });
}

void FocusReturn::follow(QWidget* now) {
    if (now != nullptr && now != window_.menuBar() && window_.isAncestorOf(now))
        control_ = now;
}

void FocusReturn::afterCommand() {
    // After the menu bar has finished with the key or click that ran the command.
    QTimer::singleShot(0, this, &FocusReturn::giveBack);
}

void FocusReturn::giveBack() {
    if (!window_.isVisible())
        return;
    window_.menuBar()->setActiveAction(nullptr);  // no command stays highlighted
    const QWidget* focused = QApplication::focusWidget();
    if (control_ == nullptr || (focused != nullptr && focused != window_.menuBar()))
        return;
    window_.activateWindow();
    control_->setFocus(Qt::OtherFocusReason);
}
