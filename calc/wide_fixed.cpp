// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/wide_fixed.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <vector>

namespace wideFixed {
namespace {

using u128 = unsigned __int128;

constexpr int kLimbBits = 64;
// Operands of up to eight limbs, 448 fraction bits, get their 16-limb product on the stack in
// multiply.
constexpr std::size_t kInlineLimbs = 8;

std::uint64_t low(u128 x) { return static_cast<std::uint64_t>(x); }
std::uint64_t high(u128 x) { return static_cast<std::uint64_t>(x >> kLimbBits); }

// Shifts a raw integer left by one bit, bringing `bit` in at the bottom.
void shiftInBit(Limbs x, std::uint64_t bit) {
    // The bit pushed out of one limb's top enters the bottom of the next, so the walk must go from
    // the least significant limb up. The bit leaving the last limb is dropped.
    for (std::uint64_t& limb : x) {
        const std::uint64_t out = limb >> (kLimbBits - 1);
        limb = (limb << 1) | bit;
        bit = out;
    }
}

}  // namespace

void setInteger(Limbs out, std::uint64_t value) {
    for (std::uint64_t& limb : out)
        limb = 0;
    out.back() = value;
}

// Long division in base 2^64, integer part first. The remainder stays below the denominator, so
// each further quotient digit fits one limb. With two limbs, 1/2 leaves integer 0 and remainder 1,
// then 2^64 / 2 = 2^63 in the fraction limb. The denominator must not be zero.
void setRatio(Limbs out, std::uint64_t numerator, std::uint64_t denominator) {
    out.back() = numerator / denominator;
    std::uint64_t remainder = numerator % denominator;
    for (std::size_t i = out.size() - 1; i-- > 0;) {
        const u128 current = static_cast<u128>(remainder) << kLimbBits;
        out[i] = low(current / denominator);
        remainder = low(current % denominator);
    }
}

void addTo(Limbs acc, ConstLimbs b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < acc.size(); ++i) {
        const u128 sum = static_cast<u128>(acc[i]) + b[i] + carry;
        acc[i] = low(sum);
        carry = high(sum);
    }
    assert(carry == 0);
}

void subtractFrom(Limbs acc, ConstLimbs b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < acc.size(); ++i) {
        // A negative difference wraps modulo 2^128 and leaves the high half non-zero, which is how
        // the borrow is recognised.
        const u128 difference = static_cast<u128>(acc[i]) - b[i] - borrow;
        acc[i] = low(difference);
        borrow = high(difference) != 0 ? 1 : 0;
    }
    assert(borrow == 0);
}

// One unit is the last fraction bit. After the first limb `units` holds only the carry, and the
// loop ends as soon as that is zero.
void addUnits(Limbs acc, std::uint64_t units) {
    for (std::size_t i = 0; i < acc.size() && units != 0; ++i) {
        const u128 sum = static_cast<u128>(acc[i]) + units;
        acc[i] = low(sum);
        units = high(sum);
    }
    assert(units == 0);
}

void subtractUnits(Limbs acc, std::uint64_t units) {
    for (std::size_t i = 0; i < acc.size() && units != 0; ++i) {
        const std::uint64_t before = acc[i];
        acc[i] = before - units;
        units = before < units ? 1 : 0;
    }
    assert(units == 0);
}

void multiplySmall(Limbs acc, std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : acc) {
        // Cannot overflow: (2^64 − 1)² plus a carry of at most 2^64 − 1 stays below 2^128.
        const u128 product = static_cast<u128>(limb) * factor + carry;
        limb = low(product);
        carry = high(product);
    }
    assert(carry == 0);
}

void divideSmall(Limbs acc, std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    // From the top limb down, since each remainder is the high half of the next dividend; what
    // remains after the last limb is dropped, which truncates the result.
    for (std::size_t i = acc.size(); i-- > 0;) {
        const u128 current = (static_cast<u128>(remainder) << kLimbBits) | acc[i];
        acc[i] = low(current / divisor);
        remainder = low(current % divisor);
    }
}

void multiply(Limbs out, ConstLimbs a, ConstLimbs b) {
    // Schoolbook into the double-width product; the fraction has 64·(n − 1) bits, so the
    // result is the product's limbs n − 1 … 2n − 2. Usual widths need no allocation.
    const std::size_t n = a.size();
    std::array<std::uint64_t, 2 * kInlineLimbs> inlineProduct;
    std::vector<std::uint64_t> largeProduct;
    Limbs product = Limbs(inlineProduct).first(std::min(2 * n, inlineProduct.size()));
    if (2 * n > inlineProduct.size()) {
        largeProduct.resize(2 * n);
        product = largeProduct;
    }
    // The inline array starts uninitialised, and the rows below add to what the product already
    // holds.
    std::fill(product.begin(), product.end(), 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const u128 sum = static_cast<u128>(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = low(sum);
            carry = high(sum);
        }
        // Earlier rows reached only limb i + n − 1, so this limb is assigned, not added to.
        product[i + n] = carry;
    }
    assert(product[2 * n - 1] == 0);  // the integer part fits one limb
    for (std::size_t k = 0; k < n; ++k)
        out[k] = product[k + n - 1];
}

void divide(Limbs out, ConstLimbs a, ConstLimbs b) {
    // Schoolbook division one bit at a time: the raw quotient is a·2^(64·(n − 1)) / b.
    const std::size_t n = a.size();
    // The remainder is below b before each shift and can need one bit more than n limbs after it,
    // hence the spare limb. The divisor gets a zero limb to match, as compare and subtractFrom
    // expect equal widths.
    std::vector<std::uint64_t> remainder(n + 1, 0);
    const Limbs rem(remainder);
    std::vector<std::uint64_t> divisor(b.begin(), b.end());
    divisor.push_back(0);
    const int bits = static_cast<int>((2 * n - 1) * kLimbBits);
    for (std::uint64_t& limb : out)
        limb = 0;
    for (int bit = bits - 1; bit >= 0; --bit) {
        // Bits of a shifted up by the fraction width, then zeros.
        const int source = bit - static_cast<int>((n - 1) * kLimbBits);
        // With n = 2 the loop runs from bit 191 to 0: the first 128 steps feed in a from its top
        // bit, the last 64 feed zeros.
        const std::uint64_t next =
            source >= 0 ? (a[source / kLimbBits] >> (source % kLimbBits)) & 1 : 0;
        shiftInBit(rem, next);
        // The shifted remainder is below 2b, so one subtraction brings it back under b and the
        // quotient bit is 0 or 1.
        if (compare(rem, divisor) >= 0) {
            subtractFrom(rem, divisor);
            assert(bit < static_cast<int>(n) * kLimbBits);  // the integer part fits one limb
            out[bit / kLimbBits] |= std::uint64_t{1} << (bit % kLimbBits);
        }
    }
}

int compare(ConstLimbs a, ConstLimbs b) {
    // The most significant limb that differs decides.
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

bool isZero(ConstLimbs a) {
    for (std::uint64_t limb : a) {
        if (limb != 0)
            return false;
    }
    return true;
}

void narrow(Limbs out, ConstLimbs wide) {
    // Both numbers end in their integer limb, so the surplus is cut at the low end: from five
    // limbs to three, limbs 2 to 4 are kept.
    const std::size_t drop = wide.size() - out.size();
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = wide[i + drop];
}

}  // namespace wideFixed
