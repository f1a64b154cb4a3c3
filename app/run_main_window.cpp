// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run_main_window.h"

#include <QApplication>

#include "platform/first_showing.h"
#include "ui/boxes/error_display.h"

int runMainWindow(const WindowFactory& createWindow) {
    // Owned here, the window outlives the event loop and is destroyed before main's QApplication.
    std::unique_ptr<QWidget> window;
    runShowingErrors([&] { window = createWindow(); });
    // A throw from createWindow skips the assignment, leaving null.
    if (window == nullptr)
        return 0;
    showOnceAScreenIsConnected(*window);
    QApplication::exec();
    return 0;
}
