// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A user's text as a message quotes it, given as the characters a reader counts (a letter with
// its marks is one, as the front end's text segmentation finds them), each in UTF-8.
// - Up to 200 characters it is kept whole; a longer one is shown as its first and last 100
//   characters around "…", which still say which text it is.
// - A character that shows nothing (a control, a bidirectional mark, embedding or isolate, a
//   zero-width space or joiner, a byte order mark) is written as its code, "<U+200F>", so that
//   the message says what is in the text.
// - A text with a right-to-left letter is isolated (U+2068 … U+2069), so that it reads as it was
//   typed and leaves the order of the message's own words alone. Any other text stands exactly
//   as it was typed.
std::string quotedText(const std::vector<std::string>& characters);
