// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Installs Qt's own translations for the desktop's language (the "qtbase" catalogue from Qt's
// translations folder, or on Windows from the program file itself), so that the texts Qt
// supplies, such as the fields' context menu, speak the user's language. The program's own texts
// are not translated. Without a catalogue for the language Qt's English texts stay. The window and
// its boxes stay left to right in every language, a right-to-left one's included: they are laid
// out for the program's own Polish texts.
void loadQtTranslations();
