// The parts of the hardware extended arithmetic that are not inline.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "correctly_rounded_log10.h"
#include "extended.h"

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
        return {FromBits{}, exponent10 < 0 ? mantissa / power : mantissa * power};
    }
    // The text holds no radix character, so strtold reads it the same in every locale.
    std::string text(digits);
    text += 'e';
    text += std::to_string(exponent10);
    return {FromBits{}, std::strtold(text.c_str(), nullptr)};
}

Extended Extended::log10Of(double x) {
    if (x < 0 || std::isnan(x))
        throw EInvalidOp();
    if (x == 0)
        throw EZeroDivide();
    if (std::isinf(x))
        return {FromBits{}, x};
    const Binary64Significand log = CorrectlyRoundedLog10(x);
    const long double magnitude =
        std::ldexp(static_cast<long double>(log.significand), log.exponent);
    return {FromBits{}, log.negative ? -magnitude : magnitude};
}
