// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/correctly_rounded_log10.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calc/wide_fixed.h"

// Ziv's strategy: evaluate log10 in wide fixed point with a proven error bound, and round when
// the whole interval around the approximation rounds to the same 64-bit value; otherwise try
// again with twice the precision. log10 of a double is never a rounding midpoint (it is
// rational only at the powers of ten, where it is an integer), so a wide enough attempt always
// decides and the result is the correctly rounded one.
//
// The evaluation: x = m·2^e with m in [1, 2), c = 1 + j/64 the step nearest m, and
//   ln x = e·ln 2 + ln c + 2·atanh(z),   z = (m − c) / (m + c), |z| <= 2^-8,
//   atanh(z) = z · Σ w^k / (2k + 1),     w = z² <= 2^-16,
//   log10 x = ln x / ln 10,
// where ln c = 2·atanh(j / (128 + j)). Errors are counted in units u of the last fraction bit;
// every operation truncates, losing less than 1 u.

namespace {

using namespace wideFixed;

constexpr int kUsualFractionLimbs = 2;  // 128 bits decide all but a few cases next to 1
constexpr int kLimbBits = 64;
constexpr int kSteps = 64;  // c = 1 + j/64

using Number = std::vector<std::uint64_t>;

Number zeroOfWidth(int fractionLimbs) {
    return Number(static_cast<std::size_t>(fractionLimbs) + 1);
}

// atanh(p/q) = Σ (p/q)^(2k+1) / (2k + 1) for p/q <= 1/3. The power loses < 1.2 u per term,
// each term < 2.2 u, so the sum of K terms is within 2.2·K + 2 u.
Number atanhOfRatio(int fractionLimbs, std::uint64_t p, std::uint64_t q) {
    Number sum = zeroOfWidth(fractionLimbs);
    Number power = zeroOfWidth(fractionLimbs);
    Number term = zeroOfWidth(fractionLimbs);
    setRatio(power, p, q);
    for (std::uint64_t k = 0; !isZero(power); ++k) {
        term = power;
        divideSmall(term, 2 * k + 1);
        addTo(sum, term);
        multiplySmall(power, p * p);
        divideSmall(power, q * q);
    }
    return sum;
}

// 2·atanh(p/q) evaluated one limb wider and narrowed: within 1 u plus a vanishing fraction.
Number twiceAtanhOfRatio(int fractionLimbs, std::uint64_t p, std::uint64_t q) {
    Number wide = atanhOfRatio(fractionLimbs + 1, p, q);
    multiplySmall(wide, 2);
    Number result = zeroOfWidth(fractionLimbs);
    narrow(result, wide);
    return result;
}

// The constants of one working precision.
class Constants {
  public:
    Constants(int fractionLimbs, bool withStepTable);

    // acc += ln(1 + j/64), within 2 u.
    void addLnOfStep(Limbs acc, int j) const {
        if (stepTable_.empty()) {
            addTo(acc, computeLnOfStep(j));
        } else {
            addTo(acc, stepTable_[static_cast<std::size_t>(j)]);
        }
    }

    int fractionLimbs;
    Number ln2;          // within 2 u
    Number inverseLn10;  // within 2 u
    // 1/(2k + 1) for k = 0 … n, each within 1 u, where w^(n+1) <= 2^-(16n+16) < u/2: the
    // series tail left out is below 1 u.
    std::vector<Number> oddReciprocals;

  private:
    Number computeLnOfStep(int j) const {
        const auto step = static_cast<std::uint64_t>(j);
        return twiceAtanhOfRatio(fractionLimbs, step, 2 * kSteps + step);
    }

    std::vector<Number> stepTable_;
};

Constants::Constants(int limbs, bool withStepTable) : fractionLimbs(limbs) {
    // ln 2 = 2·atanh(1/3) and ln 10 = 3·ln 2 + ln 1.25 = 3·ln 2 + 2·atanh(1/9), one limb wider
    // than needed, then narrowed.
    const int wide = limbs + 1;
    Number wideLn2 = atanhOfRatio(wide, 1, 3);
    multiplySmall(wideLn2, 2);
    Number wideLn10 = atanhOfRatio(wide, 1, 9);
    multiplySmall(wideLn10, 2);
    Number threeLn2 = wideLn2;
    multiplySmall(threeLn2, 3);
    addTo(wideLn10, threeLn2);
    Number one = zeroOfWidth(wide);
    setInteger(one, 1);
    Number wideInverse = zeroOfWidth(wide);
    divide(wideInverse, one, wideLn10);

    ln2 = zeroOfWidth(limbs);
    narrow(ln2, wideLn2);
    inverseLn10 = zeroOfWidth(limbs);
    narrow(inverseLn10, wideInverse);

    const int fractionBits = limbs * kLimbBits;
    const int terms = (fractionBits + 1 + 15) / 16 + 1;
    for (int k = 0; k < terms; ++k) {
        Number reciprocal = zeroOfWidth(limbs);
        setRatio(reciprocal, 1, 2 * static_cast<std::uint64_t>(k) + 1);
        oddReciprocals.push_back(std::move(reciprocal));
    }
    if (withStepTable) {
        for (int j = 0; j < kSteps; ++j)
            stepTable_.push_back(computeLnOfStep(j));
    }
}

// The 64-bit significand nearest to a fixed-point number, ties to even.
struct Rounded {
    std::uint64_t significand;
    int exponent;
    friend bool operator==(const Rounded&, const Rounded&) = default;
};

std::uint64_t bitsFrom(ConstLimbs x, int start) {
    const std::size_t limb = static_cast<std::size_t>(start / kLimbBits);
    const int offset = start % kLimbBits;
    std::uint64_t bits = x[limb] >> offset;
    if (offset != 0 && limb + 1 < x.size())
        bits |= x[limb + 1] << (kLimbBits - offset);
    return bits;
}

bool anyBitBelow(ConstLimbs x, int end) {
    const std::size_t limb = static_cast<std::size_t>(end / kLimbBits);
    for (std::size_t i = 0; i < limb; ++i) {
        if (x[i] != 0)
            return true;
    }
    const int offset = end % kLimbBits;
    return offset != 0 && (x[limb] & ((std::uint64_t{1} << offset) - 1)) != 0;
}

bool exceedsUnits(ConstLimbs x, std::uint64_t units) {
    return x[0] > units || !isZero(x.subspan(1));
}

Rounded roundToSignificand(ConstLimbs x) {
    const int fractionBits = static_cast<int>(x.size() - 1) * kLimbBits;
    std::size_t top = x.size() - 1;
    while (x[top] == 0)
        --top;
    const int highest =
        static_cast<int>(top) * kLimbBits + (kLimbBits - 1 - std::countl_zero(x[top]));
    if (highest < kLimbBits) {  // fewer than 64 bits: exact
        const int shift = kLimbBits - 1 - highest;
        return {x[0] << shift, -shift - fractionBits};
    }
    int shift = highest - (kLimbBits - 1);
    std::uint64_t significand = bitsFrom(x, shift);
    const bool half = (bitsFrom(x, shift - 1) & 1) != 0;
    if (half && (anyBitBelow(x, shift - 1) || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried into a new bit
            significand = std::uint64_t{1} << (kLimbBits - 1);
            ++shift;
        }
    }
    return {significand, shift - fractionBits};
}

std::optional<Binary64Significand> attempt(double x, const Constants& k) {
    const std::size_t width = static_cast<std::size_t>(k.fractionLimbs) + 1;
    Number workspace(9 * width);
    const auto slot = [&](std::size_t i) { return Limbs(workspace).subspan(i * width, width); };
    const Limbs z = slot(0), w = slot(1), series = slot(2), next = slot(3), atanh = slot(4),
                positive = slot(5), negative = slot(6), y = slot(7), high = slot(8);

    // x = M·2^(e − 52) with the integer M in [2^52, 2^53), and C = c·2^52 the nearest step;
    // the step c = 2 is c = 1 one binade up.
    int binaryExponent = 0;
    const double fraction = std::frexp(x, &binaryExponent);
    const auto M = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = binaryExponent - 1;
    constexpr int kStepShift = 52 - 6;
    int j = static_cast<int>(((M >> (kStepShift - 1)) + 1) >> 1) - kSteps;
    const std::uint64_t C = static_cast<std::uint64_t>(kSteps + j) << kStepShift;
    if (j == kSteps) {
        j = 0;
        ++e;
    }

    // |z| = |M − C| / (M + C) within 1 u; w = z² within 2·|z| + 1 < 1.01 u.
    const bool zNegative = M < C;
    setRatio(z, zNegative ? C - M : M - C, M + C);
    multiply(w, z, z);

    // Horner: every step loses < 1 u to truncation, < 1 u in the coefficient and < 1.01 u
    // through w, and damps what came before by w: the sum is within 3.1 u, 4.1 u with the
    // left-out tail.
    Limbs acc = series, scratch = next;
    const std::size_t terms = k.oddReciprocals.size();
    std::copy(k.oddReciprocals.back().begin(), k.oddReciprocals.back().end(), acc.begin());
    for (std::size_t i = terms - 1; i-- > 0;) {
        multiply(scratch, acc, w);
        addTo(scratch, k.oddReciprocals[i]);
        std::swap(acc, scratch);
    }
    // 2·|atanh z| = 2·|z|·Σ: within 2·(|z|·4.1 + 1.0001 + 1) < 4.1 u.
    multiply(atanh, z, acc);
    multiplySmall(atanh, 2);

    // ln x as the difference of its positive and negative parts, within 2·|e| + 7 u.
    setInteger(positive, 0);
    setInteger(negative, 0);
    const Limbs eTerm = e < 0 ? negative : positive;
    std::copy(k.ln2.begin(), k.ln2.end(), eTerm.begin());
    multiplySmall(eTerm, static_cast<std::uint64_t>(e < 0 ? -e : e));
    k.addLnOfStep(positive, j);
    addTo(zNegative ? negative : positive, atanh);
    const bool resultNegative = compare(positive, negative) < 0;
    const Limbs lnX = resultNegative ? negative : positive;
    subtractFrom(lnX, resultNegative ? positive : negative);

    // |log10 x| = |ln x| / ln 10: within 0.44·(2·|e| + 7) + 2·|ln x| + 1 u.
    multiply(y, lnX, k.inverseLn10);
    const std::uint64_t bound =
        static_cast<std::uint64_t>(e < 0 ? -e : e) + 2 * (lnX[width - 1] + 1) + 5;

    // Both ends of the interval must round alike.
    if (!exceedsUnits(y, bound))
        return std::nullopt;
    std::copy(y.begin(), y.end(), high.begin());
    addUnits(high, bound);
    subtractUnits(y, bound);
    const Rounded below = roundToSignificand(y);
    if (!(below == roundToSignificand(high)))
        return std::nullopt;
    return Binary64Significand{resultNegative, below.significand, below.exponent};
}

}  // namespace

Binary64Significand correctlyRoundedLog10(double positive, int limbs) {
    if (positive == 1)
        return {};
    static const Constants usual(kUsualFractionLimbs, true);
    for (int fractionLimbs = limbs;; fractionLimbs *= 2) {
        const std::optional<Binary64Significand> result =
            fractionLimbs == kUsualFractionLimbs
                ? attempt(positive, usual)
                : attempt(positive, Constants(fractionLimbs, false));
        if (result)
            return *result;
    }
}

Binary64Significand correctlyRoundedLog10(double positive) {
    return correctlyRoundedLog10(positive, kUsualFractionLimbs);
}
