// Writes the golden table of the recalculation pass to standard output. Run it on x86-64 to
// regenerate tests/golden/pass_golden.txt after an intended change.
#include <cstdio>

#include "calc/floating_point.h"
#include "tests/golden/pass_golden_table.h"

int main() {
    InitFloatingPoint();
    for (const std::string& line : passGoldenTable())
        std::printf("%s\n", line.c_str());
    return 0;
}
