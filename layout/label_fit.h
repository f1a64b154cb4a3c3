// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a value's label fits a figure into the room its group leaves it, with no toolkit: the
// window and the web page draw a figure too wide for its room narrower, down to this stretch.

// The narrowest a label's font is drawn, as a stretch in percent: narrower figures stop reading
// as figures. Qt calls it QFont::ExtraCondensed.
inline constexpr int kNarrowestStretch = 62;

// Between a value label's right edge and its group's: the group frame's line and one pixel.
inline constexpr int kValueFrameMargin = 2;
