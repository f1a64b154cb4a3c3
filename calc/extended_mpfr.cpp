// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extended format emulated exactly on MPFR, for platforms whose long double is another
// format. Each operation rounds once to a 64-bit significand within the extended exponent
// range, denormals included, exactly as the x87 unit does with its precision set to 64 bits.
#include <gmp.h>
#include <mpfr.h>

#include <cmath>
#include <string>

#include "calc/extended_soft_bits.h"

// The 64-bit significand is one limb where GMP's limbs are 64 bits, two where they are 32 bits
// (WebAssembly), the least significant limb first as MPFR keeps them.
static_assert(GMP_NAIL_BITS == 0 && (GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32),
              "GMP's limbs must be 64 or 32 bits without nails");

namespace extendedBits {
namespace {

using Class = Bits::Class;

constexpr mpfr_prec_t kPrecision = 64;
constexpr int kLimbs = kPrecision / GMP_NUMB_BITS;
// In MPFR's terms (value = 0.significand × 2^exponent): the least denormal 2^-16445 is
// 0.1 × 2^-16444, the greatest finite value (1 − 2^-64) × 2^16384.
constexpr mpfr_exp_t kLeastExponent = -16444;
constexpr mpfr_exp_t kGreatestExponent = 16384;

// The extended exponent range for one operation; the caller's range comes back afterwards.
class ExtendedRange {
  public:
    ExtendedRange() : least_(mpfr_get_emin()), greatest_(mpfr_get_emax()) {
        mpfr_set_emin(kLeastExponent);
        mpfr_set_emax(kGreatestExponent);
    }
    ~ExtendedRange() {
        mpfr_set_emin(least_);
        mpfr_set_emax(greatest_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

  private:
    mpfr_exp_t least_, greatest_;
};

int mpfrKind(const Bits& bits) {
    const int kind = bits.kind == Class::Regular    ? MPFR_REGULAR_KIND
                     : bits.kind == Class::Zero     ? MPFR_ZERO_KIND
                     : bits.kind == Class::Infinity ? MPFR_INF_KIND
                                                    : MPFR_NAN_KIND;
    return bits.negative ? -kind : kind;
}

// An MPFR number over a copy of the fields, on the stack.
class View {
  public:
    View() : View(Bits{}) {}
    explicit View(const Bits& bits) {
        for (int i = 0; i < kLimbs; ++i)
            limbs_[i] = static_cast<mp_limb_t>(bits.significand >> (i * GMP_NUMB_BITS));
        mpfr_custom_init_set(value_, mpfrKind(bits), bits.exponent, kPrecision, limbs_);
    }
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    mpfr_ptr get() { return value_; }

    Bits bits() const {
        const int kind = mpfr_custom_get_kind(value_);
        const int magnitude = kind < 0 ? -kind : kind;
        Bits bits;
        bits.negative = kind < 0;
        if (magnitude == MPFR_REGULAR_KIND) {
            bits.kind = Class::Regular;
            for (int i = 0; i < kLimbs; ++i)
                bits.significand |= std::uint64_t{limbs_[i]} << (i * GMP_NUMB_BITS);
            bits.exponent = static_cast<std::int32_t>(mpfr_custom_get_exp(value_));
        } else {
            bits.kind = magnitude == MPFR_ZERO_KIND  ? Class::Zero
                        : magnitude == MPFR_INF_KIND ? Class::Infinity
                                                     : Class::NotANumber;
        }
        return bits;
    }

  private:
    mp_limb_t limbs_[kLimbs];
    mpfr_t value_;
};

// Rounds the result of an MPFR operation into the extended format: once to 64 bits in the
// operation itself, then, below the normal range, to the denormal's fewer bits without
// rounding twice.
Bits rounded(View& result, int inexact) {
    mpfr_subnormalize(result.get(), inexact, MPFR_RNDN);
    return result.bits();
}

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Bits apply(BinaryOperation operation, const Bits& a, const Bits& b) {
    const ExtendedRange range;
    View x(a), y(b), result;
    return rounded(result, operation(result.get(), x.get(), y.get(), MPFR_RNDN));
}

using UnaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

Bits apply(UnaryOperation operation, const Bits& a) {
    const ExtendedRange range;
    View x(a), result;
    return rounded(result, operation(result.get(), x.get(), MPFR_RNDN));
}

}  // namespace

Bits fromDouble(double value) {
    Bits bits;
    bits.negative = std::signbit(value);
    if (std::isnan(value)) {
        bits.kind = Class::NotANumber;
    } else if (std::isinf(value)) {
        bits.kind = Class::Infinity;
    } else if (value != 0) {
        // value = f × 2^e with f in [0.5, 1): f's 53 bits are the significand's top bits.
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        bits.kind = Class::Regular;
        bits.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        bits.exponent = exponent;
    }
    return bits;
}

Bits add(const Bits& a, const Bits& b) { return apply(mpfr_add, a, b); }
Bits subtract(const Bits& a, const Bits& b) { return apply(mpfr_sub, a, b); }
Bits multiply(const Bits& a, const Bits& b) { return apply(mpfr_mul, a, b); }
Bits divide(const Bits& a, const Bits& b) { return apply(mpfr_div, a, b); }

Bits negated(const Bits& a) {
    Bits bits = a;
    bits.negative = !bits.negative;
    return bits;
}

bool isGreater(const Bits& a, const Bits& b) {
    View x(a), y(b);
    return mpfr_greater_p(x.get(), y.get()) != 0;
}

double toDouble(const Bits& a) {
    View x(a);
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

long double toLongDouble(const Bits& a) {
    View x(a);
    return mpfr_get_ld(x.get(), MPFR_RNDN);
}

Bits squareRoot(double x) { return apply(mpfr_sqrt, fromDouble(x)); }
Bits decimalLogarithm(double positive) { return apply(mpfr_log10, fromDouble(positive)); }

Bits fromDecimalText(const std::string& text) {
    const ExtendedRange range;
    View result;
    const int inexact = mpfr_strtofr(result.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    return rounded(result, inexact);
}

}  // namespace extendedBits
