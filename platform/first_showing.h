// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Shows the window now, or, while no screen is connected (a laptop's lid closed on a docking
// station), as soon as one is: Qt cannot make a window without a screen.
void showOnceAScreenIsConnected(QWidget& window);
