// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The backgrounds the window gives a value label or a legend panel: the normal one, and those
// of a value more than 20 % or 50 % above its nominal value.
enum class Highlight { clBtnFace, clYellow, clRed };

// An overload's own colour, the same on every theme; the normal background is the theme's.
struct OverloadColour {
    int red, green, blue;
};
inline constexpr OverloadColour kOverloadYellow{255, 255, 0};
inline constexpr OverloadColour kOverloadRed{255, 0, 0};
