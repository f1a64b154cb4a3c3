// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/floating_point.h"

#include <cfenv>
#include <cstdint>

#if defined(__i386__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

void InitFloatingPoint() {
    std::feclearexcept(FE_ALL_EXCEPT);
    EnsureFloatingPoint();
}

void EnsureFloatingPoint() {
#if defined(__i386__) || defined(__x86_64__)
    // x87 control word: 64-bit significand, round to nearest, every exception masked.
    constexpr std::uint16_t kX87Controls = 0x0F3F;
    constexpr std::uint16_t kX87Wanted = 0x033F;
    std::uint16_t x87 = 0;
    asm volatile("fnstcw %0" : "=m"(x87));
    if ((x87 & kX87Controls) != kX87Wanted) {
        x87 = static_cast<std::uint16_t>((x87 & ~kX87Controls) | kX87Wanted);
        asm volatile("fldcw %0" : : "m"(x87));
    }
    // SSE: round to nearest, no flush to zero, no denormals read as zero, exceptions masked;
    // the status flags in the low six bits stay as they are.
    constexpr unsigned kSseControls = 0xFFC0;
    constexpr unsigned kSseWanted = 0x1F80;
    if (const unsigned sse = _mm_getcsr(); (sse & kSseControls) != kSseWanted)
        _mm_setcsr((sse & ~kSseControls) | kSseWanted);
#else
    if (std::fegetround() != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
#endif
}
