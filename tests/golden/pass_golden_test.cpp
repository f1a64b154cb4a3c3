#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#if defined(__i386__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

#include "calc/floating_point.h"
#include "tests/golden/pass_golden_table.h"

namespace {

std::vector<std::string> committedTable() {
    std::ifstream file(FERROWID_PASS_GOLDEN);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void expectTheCommittedTable() {
    const std::vector<std::string> expected = committedTable();
    ASSERT_FALSE(expected.empty()) << "cannot read " << FERROWID_PASS_GOLDEN;
    const std::vector<std::string> actual = passGoldenTable();
    ASSERT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (std::size_t i = 0; i < actual.size() && differences < 10; ++i) {
        if (actual[i] != expected[i]) {
            ++differences;
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << expected[i]
                          << "\n  actual:   " << actual[i];
        }
    }
}

// The table was generated on x86-64 with the hardware's extended arithmetic; every platform
// and both arithmetic paths must reproduce it bit for bit.
TEST(PassGolden, EveryPassMatchesTheCommittedTable) {
    InitFloatingPoint();
    expectTheCommittedTable();
}

// A library or a host program that changes the floating-point environment and never puts it
// back does not change a bit: every pass restores what it needs.
TEST(PassGolden, PassesMatchAfterTheEnvironmentWasChanged) {
    std::fesetround(FE_UPWARD);
#if defined(__i386__) || defined(__x86_64__)
    const std::uint16_t doublePrecisionTowardZero = 0x0E7F;
    asm volatile("fldcw %0" : : "m"(doublePrecisionTowardZero));
    _mm_setcsr(0x1F80 | 0x8000 | 0x0040 | 0x6000);  // flush to zero, denormals as zero, truncate
#elif defined(__aarch64__)
    // FPCR: flush to zero, default NaN, round toward zero, traps on invalid operation, division
    // by zero and overflow (where the processor implements them).
    const std::uint64_t flushDefaultNanTowardZeroTrapping =
        (1u << 24) | (1u << 25) | (3u << 22) | (1u << 8) | (1u << 9) | (1u << 10);
    asm volatile("msr fpcr, %0" : : "r"(flushDefaultNanTowardZeroTrapping));
#endif
    expectTheCommittedTable();
    InitFloatingPoint();
}

}  // namespace
