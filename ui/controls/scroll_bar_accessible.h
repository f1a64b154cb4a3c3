// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

// What a screen reader learns of a StepScrollBar: the quantity its position stands for, as
// the window writes numbers ("1.1" … "10" for positions 11 … 100), which it may also set.
// An accessibility factory for QAccessible::installFactory; nullptr for any other object.
QAccessibleInterface* scrollBarAccessible(const QString& className, QObject* object);
