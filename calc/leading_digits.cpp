#include "leading_digits.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using u128 = unsigned __int128;

constexpr int kDigits = 18;
constexpr std::uint64_t kLow = 100'000'000'000'000'000;     // 10^17
constexpr std::uint64_t kHigh = 1'000'000'000'000'000'000;  // 10^18

constexpr int kLargestPower = 38;  // 10^38 < 2^127

constexpr auto kPowersOfTen = [] {
    std::array<u128, kLargestPower + 1> powers{1};
    for (int i = 1; i <= kLargestPower; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

int bitWidth(u128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0)
        return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(x);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

struct Scaled {
    u128 truncated;
    u128 rounded;  // to nearest, ties to even
};

// mantissa × 2^binaryExponent × 10^(18 − exponent) as an integer, when the whole computation
// fits in 128 bits; false otherwise.
bool scaleExactly(std::uint64_t mantissa, int binaryExponent, int exponent, Scaled& scaled) {
    const int decimalShift = kDigits - exponent;
    if (decimalShift > 22 || decimalShift < -kLargestPower)
        return false;
    u128 numerator = mantissa;
    u128 denominator = 1;
    if (decimalShift >= 0) {
        numerator *= kPowersOfTen[decimalShift];  // at most 53 + 74 bits
    } else {
        denominator = kPowersOfTen[-decimalShift];
    }
    u128 quotient = 0;
    u128 remainder = 0;
    if (binaryExponent >= 0) {
        if (bitWidth(numerator) + binaryExponent > 127)
            return false;
        numerator <<= binaryExponent;
        quotient = numerator / denominator;
        remainder = numerator - quotient * denominator;
    } else {
        // Dividing by a power of two is a shift.
        if (-binaryExponent > 126 || decimalShift < 0)
            return false;
        denominator <<= -binaryExponent;
        quotient = numerator >> -binaryExponent;
        remainder = numerator & (denominator - 1);
    }
    const u128 twiceRemainder = remainder * 2;
    const bool up =
        twiceRemainder > denominator || (twiceRemainder == denominator && (quotient & 1) != 0);
    scaled = {quotient, quotient + (up ? 1 : 0)};
    return true;
}

// The general route: the 18-digit scientific form, correctly rounded by the standard library.
LeadingDigits viaText(double positive) {
    char text[40];
    const char* end = std::to_chars(text, text + sizeof text, positive,
                                    std::chars_format::scientific, kDigits - 1)
                          .ptr;
    LeadingDigits result{0, 0};
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            result.digits = result.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, end, result.exponent);
    result.exponent += 1;
    return result;
}

}  // namespace

LeadingDigits EighteenDigitsOf(double positive) {
    int binaryExponent = 0;
    const double fraction = std::frexp(positive, &binaryExponent);  // positive = f × 2^e
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    binaryExponent -= 53;

    // positive lies in [2^(e−1), 2^e) with e = binaryExponent + 53, so its decimal exponent is
    // within one of this estimate; the range check of N corrects it.
    constexpr double kLog10Of2 = 0.30102999566398120;
    int exponent = static_cast<int>(std::floor((binaryExponent + 53) * kLog10Of2)) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Scaled n{};
        if (!scaleExactly(mantissa, binaryExponent, exponent, n))
            break;
        if (n.truncated >= kHigh) {
            ++exponent;
        } else if (n.rounded < kLow) {
            --exponent;
        } else if (n.rounded == kHigh) {  // rounding carried into a new digit
            return {kLow, exponent + 1};
        } else {
            return {static_cast<std::uint64_t>(n.rounded), exponent};
        }
    }
    return viaText(positive);
}
