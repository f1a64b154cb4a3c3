#include "extended.h"

#include <cstdlib>
#include <string>

Extended Extended::fromDecimal(std::string_view digits, long exponent10) {
    // The text holds no radix character, so strtold reads it the same in every locale.
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent10);
    return Extended(Raw{}, std::strtold(text.c_str(), nullptr));
}
