// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows the text in a modal box titled with the application title, with no icon, its lines
// wrapped to at most half the screen's width, and one "OK" button that Enter and Esc both
// activate. Returns when the user has closed the box; every other window takes no input
// until then.
void showInformation(const QString& text);
