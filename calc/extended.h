#pragma once

#include <cfloat>
#include <cmath>
#include <string_view>

#include "errors.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the 80-bit extended format");

// A number in the 80-bit extended format: 64-bit significand, 15-bit exponent, rounding to
// nearest with ties to even. The design arithmetic runs in it, and every operation raises
// the program's arithmetic errors where the floating-point unit would fault: an invalid
// operation, a division by zero or an overflow. Underflow and inexact results stay silent.
class Extended {
  public:
    constexpr Extended() = default;
    constexpr Extended(double value) : value_(value) {}  // widening a double is exact

    friend Extended operator+(Extended a, Extended b) { return checked(a.value_ + b.value_, a, b); }
    friend Extended operator-(Extended a, Extended b) { return checked(a.value_ - b.value_, a, b); }
    friend Extended operator*(Extended a, Extended b) { return checked(a.value_ * b.value_, a, b); }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_ == 0 && std::isfinite(a.value_) && a.value_ != 0)
            throw EZeroDivide();
        return checked(a.value_ / b.value_, a, b);
    }

    friend bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
    friend bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }

    // Rounds to the nearest double; a value beyond the double range raises EOverflow, a value
    // too small for a double becomes a denormal or zero silently.
    double toDouble() const {
        const double rounded = static_cast<double>(value_);
        if (std::isinf(rounded) && std::isfinite(value_))
            throw EOverflow();
        return rounded;
    }

    // The square root and the base-10 logarithm of a double, at extended precision.
    static Extended sqrtOf(double x) {
        if (x < 0)
            throw EInvalidOp();
        return Extended(Raw{}, std::sqrt(static_cast<long double>(x)));
    }
    static Extended log10Of(double x) {
        if (x < 0 || std::isnan(x))
            throw EInvalidOp();
        if (x == 0)
            throw EZeroDivide();
        return Extended(Raw{}, std::log10(static_cast<long double>(x)));
    }

    // digits × 10^exponent10 rounded once to the nearest extended value, with no fault
    // raised: beyond the extended range the result is an infinity, below it zero or a denormal.
    // digits holds decimal digits only.
    static Extended fromDecimal(std::string_view digits, long exponent10);

    bool isFinite() const { return std::isfinite(value_); }
    Extended negated() const { return Extended(Raw{}, -value_); }
    long double toLongDouble() const { return value_; }

  private:
    struct Raw {};
    constexpr Extended(Raw, long double value) : value_(value) {}

    // An infinite or not-a-number result from finite operands is the fault of this operation.
    static Extended checked(long double result, Extended a, Extended b) {
        if (!std::isfinite(result) && std::isfinite(a.value_) && std::isfinite(b.value_)) {
            if (std::isnan(result))
                throw EInvalidOp();
            throw EOverflow();
        }
        return Extended(Raw{}, result);
    }

    long double value_ = 0;
};
