// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's title: the caption of its window's task-bar entry and of every message and
// error box. The start-up gives it to Qt as the application display name.
inline constexpr char kApplicationTitle[] = "Ferrowid";
