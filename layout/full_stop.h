// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The text of the error box: the message, with "." appended when its last byte sorts after the
// full stop. Letters, digits, ':', ';', '?', ']' and every byte of a non-ASCII UTF-8 character
// do; a space, '!', '"', ')', ',', '-', '.' and the like do not, so "Brak danych!" stays as it
// is. An empty message stays empty.
std::string withFullStop(std::string message);
