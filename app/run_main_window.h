// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Creates the main window, shows it and runs the message loop until the window is closed. A
// failure while the window is created is shown in one error box and ends the run before
// anything is shown. Returns 0 in every case: the program's exit code.
int runMainWindow(const WindowFactory& createWindow);
