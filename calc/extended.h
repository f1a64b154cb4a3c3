// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <string_view>

#include "calc/errors.h"

#if FERROWID_SOFT_EXTENDED
#include "calc/extended_soft_bits.h"
#else
#include "calc/extended_native_bits.h"
#endif

// A number in the 80-bit extended format: 64-bit significand, 15-bit exponent with denormals,
// rounding to nearest with ties to even. The design arithmetic runs in it, and every operation
// raises the program's arithmetic errors where the floating-point unit would fault: an invalid
// operation, a division by zero or an overflow. Underflow and inexact results stay silent.
//
// Where long double is that format the hardware does the work; elsewhere (64-bit ARM, where
// long double is quad precision) an exact emulation on MPFR gives the same bits. Either back
// end supplies the same raw operations in namespace extendedBits, which raise nothing; the
// faults are found here, from the values.
class Extended {
  public:
    constexpr Extended() = default;
    Extended(double value) : bits_(extendedBits::fromDouble(value)) {}  // widening is exact

    friend Extended operator+(Extended a, Extended b) {
        return checked(extendedBits::add(a.bits_, b.bits_), a, b);
    }
    friend Extended operator-(Extended a, Extended b) {
        return checked(extendedBits::subtract(a.bits_, b.bits_), a, b);
    }
    friend Extended operator*(Extended a, Extended b) {
        return checked(extendedBits::multiply(a.bits_, b.bits_), a, b);
    }
    friend Extended operator/(Extended a, Extended b) {
        if (extendedBits::isZero(b.bits_) && a.isFinite() && !extendedBits::isZero(a.bits_))
            throw EZeroDivide();
        return checked(extendedBits::divide(a.bits_, b.bits_), a, b);
    }

    friend bool operator>(Extended a, Extended b) {
        return extendedBits::isGreater(a.bits_, b.bits_);
    }

    // Rounds to the nearest double; a value beyond the double range raises EOverflow, a value
    // too small for a double becomes a denormal or zero silently.
    double toDouble() const {
        const double rounded = extendedBits::toDouble(bits_);
        if (std::isinf(rounded) && isFinite())
            throw EOverflow();
        return rounded;
    }

    // The square root and the base-10 logarithm of a double, correctly rounded to extended
    // precision, so that every platform gets the same bits.
    static Extended sqrtOf(double x);
    static Extended log10Of(double x);

    // digits × 10^exponent10 rounded once to the nearest extended value, with no fault
    // raised: beyond the extended range the result is an infinity, below it zero or a denormal.
    // digits holds decimal digits only.
    static Extended fromDecimal(std::string_view digits, long exponent10);

    bool isFinite() const { return extendedBits::isFinite(bits_); }
    Extended negated() const { return {FromBits{}, extendedBits::negated(bits_)}; }
    // Exact wherever long double holds every extended value (the 80-bit format or quad).
    long double toLongDouble() const { return extendedBits::toLongDouble(bits_); }

  private:
    using Bits = extendedBits::Bits;
    struct FromBits {};
    Extended(FromBits, const Bits& bits) : bits_(bits) {}

    // An infinite or not-a-number result from finite operands is the fault of this operation.
    static Extended checked(const Bits& result, Extended a, Extended b) {
        if (!extendedBits::isFinite(result) && a.isFinite() && b.isFinite()) {
            if (extendedBits::isNotANumber(result))
                throw EInvalidOp();
            throw EOverflow();
        }
        return {FromBits{}, result};
    }

    Bits bits_{};
};
