// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether fontconfig maps the carried font already: some face of its family at regular weight
// and upright, and every such face the very file the program carries (the same size and table
// directory). The program then draws with the system's copy, mapped and shared with other
// programs, rather than unpacking and registering its own. A different version of the family,
// or a second copy Qt might choose instead, answers no.
bool systemMapsCarriedFont();
