// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/floating_point.h"

#include <cfenv>
#include <cstdint>

void InitFloatingPoint() {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(__i386__) || defined(__x86_64__)
    // x87 control word: 64-bit significand, round to nearest, every exception masked.
    std::uint16_t control = 0x037F;
    asm volatile("fldcw %0" : : "m"(control));
#endif
}
