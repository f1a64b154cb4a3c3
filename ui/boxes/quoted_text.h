// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A user's text as a message quotes it. Up to 200 characters it is kept whole; a longer one is
// shown as its first and last 100 characters around "…", which still say which text it is.
// It is isolated (U+2068 … U+2069), so that a right-to-left text reads as it was typed and leaves
// the order of the message's own words alone; isolates the text opens are closed, and one it
// closes without opening is opened first, so that the isolation ends where the text does.
QString quotedText(const QString& text);
