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
#elif defined(__aarch64__)
    // FPCR: round to nearest (RMode), subnormal numbers kept (FZ, FZ16; FIZ and AH of the
    // alternative handling), NaNs propagated rather than replaced by the default NaN (DN), IEEE
    // half precision (AHP), no trap on any exception (IOE, DZE, OFE, UFE, IXE, IDE). Every one
    // of these is zero in the environment the pass needs.
    constexpr std::uint64_t kFpcrControls = (1u << 0) | (1u << 1) | (0x1Fu << 8) | (1u << 15) |
                                            (1u << 19) | (3u << 22) | (1u << 24) | (1u << 25) |
                                            (1u << 26);
    std::uint64_t fpcr = 0;
    asm volatile("mrs %0, fpcr" : "=r"(fpcr));
    if ((fpcr & kFpcrControls) != 0) {
        fpcr &= ~kFpcrControls;
        asm volatile("msr fpcr, %0" : : "r"(fpcr));
    }
#else
    // WebAssembly has one environment, fixed: round to nearest, subnormals kept, no traps.
    // Elsewhere the rounding is what the C library can restore.
    if (std::fegetround() != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
#endif
}
