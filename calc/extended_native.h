#pragma once

// The hardware's own extended arithmetic (x87 on x86-64 and on Windows with MinGW); included
// by extended.h only. The unit runs with every exception masked, so faults are read from the
// values: an infinity or not-a-number appearing from finite operands.

#include <cmath>

inline Extended::Extended(double value) : bits_(value) {}

inline bool Extended::isFinite() const { return std::isfinite(bits_); }

inline Extended Extended::checked(Extended result, Extended a, Extended b) {
    if (!result.isFinite() && a.isFinite() && b.isFinite()) {
        if (std::isnan(result.bits_))
            throw EInvalidOp();
        throw EOverflow();
    }
    return result;
}

inline Extended operator+(Extended a, Extended b) {
    return Extended::checked({Extended::FromBits{}, a.bits_ + b.bits_}, a, b);
}
inline Extended operator-(Extended a, Extended b) {
    return Extended::checked({Extended::FromBits{}, a.bits_ - b.bits_}, a, b);
}
inline Extended operator*(Extended a, Extended b) {
    return Extended::checked({Extended::FromBits{}, a.bits_ * b.bits_}, a, b);
}
inline Extended operator/(Extended a, Extended b) {
    if (b.bits_ == 0 && a.isFinite() && a.bits_ != 0)
        throw EZeroDivide();
    return Extended::checked({Extended::FromBits{}, a.bits_ / b.bits_}, a, b);
}

inline bool operator<(Extended a, Extended b) { return a.bits_ < b.bits_; }
inline bool operator>(Extended a, Extended b) { return a.bits_ > b.bits_; }

inline double Extended::toDouble() const {
    const double rounded = static_cast<double>(bits_);
    if (std::isinf(rounded) && isFinite())
        throw EOverflow();
    return rounded;
}

// The unit's square root is correctly rounded (IEEE 754 requires it).
inline Extended Extended::sqrtOf(double x) {
    if (x < 0)
        throw EInvalidOp();
    return {FromBits{}, std::sqrt(static_cast<long double>(x))};
}

inline Extended Extended::negated() const { return {FromBits{}, -bits_}; }
inline long double Extended::toLongDouble() const { return bits_; }
