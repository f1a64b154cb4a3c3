#pragma once

#include <string_view>

#include "errors.h"

#if FERROWID_SOFT_EXTENDED
#include "soft_extended_bits.h"
#else
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double is not the 80-bit extended format: build with FERROWID_SOFT_EXTENDED");
#endif

// A number in the 80-bit extended format: 64-bit significand, 15-bit exponent with denormals,
// rounding to nearest with ties to even. The design arithmetic runs in it, and every operation
// raises the program's arithmetic errors where the floating-point unit would fault: an invalid
// operation, a division by zero or an overflow. Underflow and inexact results stay silent.
//
// Where long double is that format the hardware does the work; elsewhere (64-bit ARM, where
// long double is quad precision) an exact emulation on MPFR gives the same bits.
class Extended {
  public:
    constexpr Extended() = default;
    Extended(double value);  // widening a double is exact

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    friend bool operator<(Extended a, Extended b);
    friend bool operator>(Extended a, Extended b);

    // Rounds to the nearest double; a value beyond the double range raises EOverflow, a value
    // too small for a double becomes a denormal or zero silently.
    double toDouble() const;

    // The square root and the base-10 logarithm of a double, correctly rounded to extended
    // precision, so that every platform gets the same bits.
    static Extended sqrtOf(double x);
    static Extended log10Of(double x);

    // digits × 10^exponent10 rounded once to the nearest extended value, with no fault
    // raised: beyond the extended range the result is an infinity, below it zero or a denormal.
    // digits holds decimal digits only.
    static Extended fromDecimal(std::string_view digits, long exponent10);

    bool isFinite() const;
    Extended negated() const;
    // Exact wherever long double holds every extended value (the 80-bit format or quad).
    long double toLongDouble() const;

  private:
#if FERROWID_SOFT_EXTENDED
    using Bits = SoftExtendedBits;
#else
    using Bits = long double;
#endif
    struct FromBits {};
    constexpr Extended(FromBits, Bits bits) : bits_(bits) {}

    // An infinite or not-a-number result from finite operands is the fault of this operation.
    static Extended checked(Extended result, Extended a, Extended b);

    Bits bits_{};
};

#if !FERROWID_SOFT_EXTENDED
#include "extended_native.h"
#endif
