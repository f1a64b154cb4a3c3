#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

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

// The table was generated on x86-64 with the hardware's extended arithmetic; every platform
// and both arithmetic paths must reproduce it bit for bit.
TEST(PassGolden, EveryPassMatchesTheCommittedTable) {
    InitFloatingPoint();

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

}  // namespace
