// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told of a message box: the box is an alert named by its title whose
// value is its text, and the text in it is static text named by what it says, as a label is.
// Installed once, by the first box.
void installBoxAccessibility();
