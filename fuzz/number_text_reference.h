#pragma once

#include <string>

// What a number text means, worked out apart from the program's reader: the grammar scanned
// in another way, and the value rounded once by MPFR into the extended format (64-bit
// significand, extended exponent range with denormals).
struct ReferenceReading {
    bool valid = false;
    long double value = 0;
};

ReferenceReading ReferenceRead(const std::string& text, char separator);
