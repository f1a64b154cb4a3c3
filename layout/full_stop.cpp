// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/full_stop.h"

std::string withFullStop(std::string message) {
    // Compared as unsigned bytes: the continuation bytes of UTF-8 are all above 0x7F.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
