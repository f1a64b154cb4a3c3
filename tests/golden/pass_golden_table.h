#pragma once

#include <string>
#include <vector>

// The full recalculation pass over every scroll position, the three ways of choosing Rg and a
// spread of field texts (ordinary designs, long and odd number texts, arithmetic faults and
// early exits), one line per pass: what the window was shown, in order, how the pass ended,
// and the design record afterwards with every double in exact hexadecimal. A platform that
// computes any bit differently, or words any caption, colour or error differently, changes
// the table. Numbers are read and written with the comma.
std::vector<std::string> passGoldenTable();
