// Writes the golden table of the recalculation pass to standard output. Run it on x86-64, in
// the Polish locale, to regenerate tests/golden/pass_golden.txt after an intended change.
#include <cstdio>

#include "decimal_separator.h"
#include "floating_point.h"
#include "pass_golden_table.h"

int main() {
    InitFloatingPoint();
    LoadDecimalSeparator();
    if (LocaleDecimalSep != ',') {
        std::fputs("the table is written with a comma: run with LC_ALL=pl_PL.UTF-8\n", stderr);
        return 1;
    }
    for (const std::string& line : passGoldenTable())
        std::printf("%s\n", line.c_str());
    return 0;
}
