// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calc/mpfr_reference.h"

#include <mpfr.h>

#include "tests/calc/result_fields.h"

namespace {

// Counts the leading integer bit, as in the x87 extended format. MPFR's exponent range is much
// wider than that format's, so values beyond the extended range do not overflow or vanish here.
constexpr mpfr_prec_t kSignificandBits = 64;

// A value at 64-bit precision; each operation rounds its result to nearest, ties to even.
class X {
  public:
    X() { mpfr_init2(v_, kSignificandBits); }
    // Implicit on purpose: the formulas below mix doubles with X. A double's 53 bits fit in 64, so
    // the conversion is exact.
    X(double d) : X() { mpfr_set_d(v_, d, MPFR_RNDN); }
    X(const X& other) : X() { mpfr_set(v_, other.v_, MPFR_RNDN); }
    // Both sides are already initialized at the same precision, so this copies without rounding
    // and self-assignment is harmless.
    X& operator=(const X& other) {
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }
    ~X() { mpfr_clear(v_); }

    friend X operator+(const X& a, const X& b) { return apply(mpfr_add, a, b); }
    friend X operator-(const X& a, const X& b) { return apply(mpfr_sub, a, b); }
    friend X operator*(const X& a, const X& b) { return apply(mpfr_mul, a, b); }
    friend X operator/(const X& a, const X& b) { return apply(mpfr_div, a, b); }

    // A second rounding, from 64 to 53 bits. Where the formulas call it decides the last bits of
    // the result.
    double d() const { return mpfr_get_d(v_, MPFR_RNDN); }
    mpfr_ptr raw() { return v_; }
    mpfr_srcptr raw() const { return v_; }

  private:
    // Takes the MPFR function as an argument, so the four operators share one rounding mode and
    // one result precision.
    template <class Op>
    static X apply(Op op, const X& a, const X& b) {
        X r;
        op(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    mpfr_t v_;
};

// The double parameter makes callers round the argument to 53 bits before the root is taken, while
// the root itself keeps 64.
X sqrtOfDouble(double d) {
    X r;
    mpfr_sqrt(r.raw(), X(d).raw(), MPFR_RNDN);
    return r;
}

X log10OfDouble(double d) {
    X r;
    mpfr_log10(r.raw(), X(d).raw(), MPFR_RNDN);
    return r;
}

}  // namespace

TDaneTlumika referenceDesign(double wfs, double robc, double pnad, double rg) {
    TDaneTlumika d = designInputs(wfs, robc, pnad, rg);
    const X W = wfs, R = robc, P = pnad, G = rg, one = 1.0, twenty = 20.0;
    // Needs wfs above 1, or s is zero or not a number and the divisions below fail. For wfs 1.1, W
    // * W - 1 is 0.21 and s about 0.4583; with robc 50, R1 is 50 / 0.6417, about 77.91, and R2
    // about 109.1.
    const X s = sqrtOfDouble((W * W - one).d());
    d.R1 = d.R3 = (R / (W - s)).d();
    d.R2 = (R / s).d();
    d.Uwenom = sqrtOfDouble((P * R).d()).d();
    // Stored results are read back through X(d...), so later formulas start from the rounded
    // double and not from the 64-bit value. The order of the statements and the grouping inside
    // them are part of the reference: regrouping can change the last bit.
    d.Ug = (((G + R) * X(d.Uwenom)) / R).d();
    d.Uweprzep = ((X(d.Ug) * R * W) / (R * W + G)).d();
    d.Uwyinf = ((X(d.Uweprzep) * X(d.R3)) / (X(d.R2) + X(d.R3))).d();
    d.Uwe0 = (((X(d.Ug) * R) / W) / ((R / W) + G)).d();
    d.PR1 = ((X(d.Uweprzep) * X(d.Uweprzep)) / X(d.R1)).d();
    d.PR2 = ((X(d.Uwe0) * X(d.Uwe0)) / X(d.R2)).d();
    d.PR3 = ((X(d.Uwyinf) * X(d.Uwyinf)) / X(d.R3)).d();
    d.Iwenom = sqrtOfDouble((P / R).d()).d();
    d.Iweprzet = (X(d.Uwe0) / (R / W)).d();
    d.Iweinf = (X(d.Uweprzep) / (R * W)).d();
    d.Pweinf = (X(d.Uweprzep) * X(d.Iweinf)).d();
    d.Pwe0 = (X(d.Uwe0) * X(d.Iweprzet)).d();
    // For wfs 1.1 and robc 50: 109.1 / 77.91 + 1 + 109.1 / 50 is about 4.583, which gives 20 *
    // log10(4.583), about 13.22, in TlumdB.
    d.TlumU = (((X(d.R2) / X(d.R3)) + one) + (X(d.R2) / R)).d();
    d.TlumP = (X(d.TlumU) * X(d.TlumU)).d();
    d.TlumdB = (log10OfDouble(d.TlumU) * twenty).d();
    return d;
}

double referenceWfs(int position) {
    X tenth;
    // Parsed from text to get 0.1 at 64 bits; X(0.1) would carry over the error of the 53-bit
    // double.
    mpfr_set_str(tenth.raw(), "0.1", 10, MPFR_RNDN);
    return (X(position) * tenth).d();
}

int referenceCompareRatio(double value, double nominal, double threshold) {
    // The quotient is compared without rounding to double, so a ratio a hair below 1.2 is not
    // mistaken for the threshold.
    const X ratio = X(value) / X(nominal);
    return mpfr_cmp_d(ratio.raw(), threshold);
}
