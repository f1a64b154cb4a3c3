// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The window's menu bar: its commands straight in the bar, in their order. A caption's letter
// after '&' is the command's access key, run with Alt and the letter.
struct MenuCommand {
    const char* name;     // the command's name in the code and its object name
    const char* caption;  // with '&' before the access key's letter
};

inline constexpr char kMainMenuName[] = "MainMenu1";

inline constexpr std::array kMainMenu{
    MenuCommand{.name = "Zakocz1", .caption = "&Zakończ"},
    MenuCommand{.name = "Oprogramie1", .caption = "&O programie"},
};
