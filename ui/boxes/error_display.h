// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>

// The one place where the program's errors reach the user: a modal box titled with the
// application title, with the stop icon, the error's message (with a full stop added by the
// usual rule) and one "OK" button. A text that was not a number is quoted isolated, and shortened
// past 200 characters (see layout/quoted_text.h). Returns when the user has closed it.
void showError(const std::exception& error);

// Runs an event handler and shows whatever it raises in the error box. Qt cannot carry an
// exception through its event dispatch, so every handler of the window runs through this.
// Something that is not a std::exception is shown as a box without text, and so is an error whose
// box could not be made with its text; nothing it raises leaves it.
void runShowingErrors(const std::function<void()>& handler) noexcept;
