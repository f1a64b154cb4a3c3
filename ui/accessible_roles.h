// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

// What a screen reader is told each of the window's own widgets is: a panel that holds controls
// is a pane, a colour square of the legend and the schematic are pictures (named as the layout
// names them), the announcer is a notification. An accessibility factory for
// QAccessible::installFactory; nullptr for any other object.
QAccessibleInterface* accessibleByRole(const QString& className, QObject* object);

// Installs every accessibility factory of the window's widgets: accessibleByRole and the scroll
// bar's. Once, at start-up, before the first window is built.
void installAccessibleInterfaces();
