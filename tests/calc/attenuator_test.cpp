// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/attenuator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "tests/calc/double_bits.h"
#include "tests/calc/result_fields.h"

namespace {

using Field = double TDaneTlumika::*;

// Checks the attenuator calculation from three sides: results to four digits for known designs,
// independence from what the result fields held before, and the state left behind when a step
// faults. Inputs come from designInputs, ObliczWartosci fills the same structure, and the results
// are mostly reached through pointers to members listed in kResultFields.
TDaneTlumika designFor(double wfs, double robc, double pnad, double rg) {
    TDaneTlumika d = designInputs(wfs, robc, pnad, rg);
    ObliczWartosci(d);
    return d;
}

// Designs and their results to four digits, as "field=text" pairs.
struct ExampleCase {
    const char* name;
    double wfs, robc, pnad, rg;
    // Pairs are split at blanks, so each literal that another one continues must end in a blank.
    // Fields left out are not checked, as R3 in RgZero.
    const char* shown;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

// The figures can be checked against each other. In DefaultDesign √(100·50) = 70.71 is Uwenom and
// 70.71·(1 + 50/50) = 141.4 is Ug; with rg 500 the factor is 11 and Ug 777.8. TlumU² = 4.583² = 21
// is TlumP, and 10·log10(21) = 13.22 is TlumdB.
const ExampleCase kExamples[] = {
    {"DefaultDesign", 1.1, 50, 100, 50,
     "R1=77.91 R3=77.91 R2=109.1 Uwenom=70.71 Ug=141.4 Uweprzep=74.08 Uwyinf=30.86 Uwe0=67.34 "
     "PR1=70.43 PR2=41.57 PR3=12.22 Iwenom=1.414 Iweprzet=1.482 Iweinf=1.347 Pweinf=99.77 "
     "Pwe0=99.77 TlumU=4.583 TlumP=21 TlumdB=13.22"},
    {"RgZero", 1.1, 50, 100, 0,
     "R1=77.91 R2=109.1 TlumdB=13.22 Iwenom=1.414 Ug=70.71 Uwenom=70.71 Uweprzep=70.71 "
     "Uwe0=70.71 Uwyinf=29.46 PR1=64.17 PR2=45.83 PR3=11.14 Iweprzet=1.556 Iweinf=1.286 "
     "Pweinf=90.91 Pwe0=110"},
    {"RgFiveHundred", 1.1, 50, 100, 500,
     "R1=77.91 R2=109.1 TlumU=4.583 Uwenom=70.71 Iwenom=1.414 Ug=777.8 Uweprzep=77.08 "
     "Uwyinf=32.11 Uwe0=64.82 PR1=76.26 PR2=38.51 PR3=13.23 Iweprzet=1.426 Iweinf=1.401 "
     "Pweinf=108 Pwe0=92.43"},
    {"WfsTwo", 2.0, 50, 100, 50,
     "R1=186.6 R3=186.6 R2=28.87 Uwenom=70.71 Ug=141.4 Uweprzep=94.28 Uwyinf=81.65 Uwe0=47.14 "
     "PR1=47.64 PR2=76.98 PR3=35.73 Iwenom=1.414 Iweprzet=1.886 Iweinf=0.9428 Pweinf=88.89 "
     "Pwe0=88.89 TlumU=1.732 TlumP=3 TlumdB=4.771"},
    {"WfsTen", 10.0, 50, 100, 50,
     "R1=997.5 R3=997.5 R2=5.025 Uweprzep=128.6 Uwe0=12.86 Iweprzet=2.571 TlumU=1.106 "
     "TlumP=1.222 TlumdB=0.8715"},
};

Field fieldNamed(const std::string& name) {
    for (const NamedField& f : kResultFields) {
        if (name == f.name)
            return f.field;
    }
    return nullptr;
}

class AttenuatorExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(AttenuatorExampleTest, GivesTheKnownValues) {
    const ExampleCase& e = GetParam();
    const TDaneTlumika d = designFor(e.wfs, e.robc, e.pnad, e.rg);
    std::istringstream pairs(e.shown);
    for (std::string pair; pairs >> pair;) {
        const std::string name = pair.substr(0, pair.find('='));
        const Field field = fieldNamed(name);
        // A name that kResultFields lacks must end the test here, since the next line reads
        // through the pointer.
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(NumberToText(d.*field, 4, '.'), pair.substr(pair.find('=') + 1)) << name;
    }
}

// The case's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Designs, AttenuatorExampleTest, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AttenuatorExactness, ResultsDependOnlyOnTheInputs) {
    TDaneTlumika fresh = designInputs(1.7, 75, 400, 20);
    TDaneTlumika dirty = fresh;
    // A step that read a result field before writing it would carry this value into the outcome of
    // dirty but not of fresh.
    for (const NamedField& f : kResultFields)
        dirty.*f.field = -123.456;
    ObliczWartosci(fresh);
    ObliczWartosci(dirty);
    // Starts from a finished result, so a second run in place must reproduce every byte.
    TDaneTlumika again = fresh;
    ObliczWartosci(again);
    // Bytes are compared, not values: == would take 0 and −0 for equal.
    EXPECT_EQ(std::memcmp(&fresh, &dirty, sizeof fresh), 0);
    EXPECT_EQ(std::memcmp(&fresh, &again, sizeof fresh), 0);
    EXPECT_EQ(bitsOf(fresh.R3), bitsOf(fresh.R1));
}

// A fault stops the calculation at its step; earlier results are stored, later ones are not.
struct FaultCase {
    const char* name;
    double wfs, robc, pnad, rg;
    const char* message;
    Field lastStored;  // nullptr when the first step already fails
    Field firstUntouched;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// In the first case 1e300·1e10 = 1e310 exceeds the largest double, about 1.8e308. In the second
// robc is the smallest positive double; R2 is about a tenth of robc at WFS 10 (5.025 for 50 in
// WfsTen), so it rounds to 0 and the division at PR2 faults. In the third rg/robc would be 1e600,
// while pnad·robc is about 1 and Uwenom can still be stored.
const FaultCase kFaults[] = {
    {"RootArgumentOverflows", 1.1, 1e10, 1e300, 50, "Floating point overflow", &TDaneTlumika::R2,
     &TDaneTlumika::Uwenom},
    {"SeriesResistorRoundsToZero", 10.0, 4.9406564584124654e-324, 1e300, 0,
     "Floating point division by zero", &TDaneTlumika::PR1, &TDaneTlumika::PR2},
    {"SourceVoltageOverflows", 1.1, 1e-300, 1e300, 1e300, "Floating point overflow",
     &TDaneTlumika::Uwenom, &TDaneTlumika::Ug},
};

class AttenuatorFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AttenuatorFaultTest, StopsAtTheFaultingStep) {
    const FaultCase& c = GetParam();
    TDaneTlumika d = designInputs(c.wfs, c.robc, c.pnad, c.rg);
    // The value −1 marks a field as unwritten, so a case must not be one whose last stored result
    // is itself −1.
    for (const NamedField& f : kResultFields)
        d.*f.field = -1;
    try {
        ObliczWartosci(d);
        // FAIL leaves the test at once, so the fields are examined only after a fault.
        FAIL() << "no fault";
    } catch (const EMathError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_NE(d.*c.lastStored, -1);
    EXPECT_EQ(d.*c.firstUntouched, -1);
}

INSTANTIATE_TEST_SUITE_P(Faults, AttenuatorFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The root of Pnad·Robc overflows; R1, R2 and R3, stored before it, hold the design's values:
// R1 = R/(W − √(W² − 1)) = 1.558·R and R2 = R/√(W² − 1) = 2.182·R at WFS 1.1.
TEST(AttenuatorFaults, OverflowLeavesOnlyTheResistorsNew) {
    TDaneTlumika d = designInputs(1.1, 1e10, 1e300, 50);
    EXPECT_THROW(ObliczWartosci(d), EOverflow);
    EXPECT_EQ(NumberToText(d.R1, 4, '.'), "1.558E10");
    EXPECT_EQ(NumberToText(d.R2, 4, '.'), "2.182E10");
    EXPECT_EQ(bitsOf(d.R3), bitsOf(d.R1));
    // Expecting 0 relies on designInputs leaving the result fields at zero; no marker is written
    // here.
    for (const NamedField& f : kResultFields) {
        if (f.field != &TDaneTlumika::R1 && f.field != &TDaneTlumika::R2 &&
            f.field != &TDaneTlumika::R3) {
            EXPECT_EQ(d.*f.field, 0) << f.name;
        }
    }
}

}  // namespace
