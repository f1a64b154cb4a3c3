#include "extended.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Powers of ten up to 10^27 are exact in a 64-bit significand.
constexpr int kExactPowers = 27;
constexpr int kExactDigits = 19;

long double exactPowerOfTen(int n) {
    long double power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

}  // namespace

Extended Extended::fromDecimal(std::string_view digits, long exponent10) {
    // Up to 19 digits and a power of ten of at most 27: both operands are exact, so one
    // multiplication or division rounds the value correctly.
    if (digits.size() <= kExactDigits && exponent10 >= -kExactPowers &&
        exponent10 <= kExactPowers) {
        std::uint64_t integer = 0;
        for (char digit : digits)
            integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
        const long double power = exactPowerOfTen(static_cast<int>(std::abs(exponent10)));
        const long double mantissa = integer;
        return Extended(Raw{}, exponent10 < 0 ? mantissa / power : mantissa * power);
    }
    // The text holds no radix character, so strtold reads it the same in every locale.
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent10);
    return Extended(Raw{}, std::strtold(text.c_str(), nullptr));
}
