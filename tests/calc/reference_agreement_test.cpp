// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The production arithmetic against an independent MPFR evaluation, bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "calc/attenuator.h"
#include "calc/recalculation_pass.h"
#include "tests/calc/double_bits.h"
#include "tests/calc/fake_view.h"
#include "tests/calc/mpfr_reference.h"
#include "tests/calc/result_fields.h"

namespace {

// Holds the production arithmetic to a reference at two levels, over scroll positions 11 to 100.
// The first test fills a record with designInputs, lets ObliczWartosci compute into it and
// compares the result fields with those of referenceDesign. The fixture's tests run
// recalculateDesign on a FakeView instead, then check the WFS left in the record and the
// highlights the view received. Expected highlights are derived from the values the pass itself
// stored, so that test judges the comparison and not the values.
TEST(ReferenceAgreement, EveryResultOnEveryPositionAndManyInputs) {
    const double robcs[] = {50, 75, 0.1, 600, 1e6, 3.3e-3, 12.5};
    const double pnads[] = {100, 5, 1500, 1e-3, 0.37, 7e4};
    int compared = 0;
    for (int position = 11; position <= 100; ++position) {
        const double wfs = referenceWfs(position);
        for (double robc : robcs) {
            for (double pnad : pnads) {
                // The second entry follows the outer loop, so each Robc is also tried with an
                // equal Rg.
                for (double rg : {0.0, robc, 500.0, 1e-7, 12345.678}) {
                    TDaneTlumika actual = designInputs(wfs, robc, pnad, rg);
                    ObliczWartosci(actual);
                    const TDaneTlumika expected = referenceDesign(wfs, robc, pnad, rg);
                    for (const NamedField& f : kResultFields) {
                        // Bit patterns tell 0.0 from -0.0 and let identical NaNs match, which ==
                        // on doubles does not.
                        ASSERT_EQ(bitsOf(actual.*f.field), bitsOf(expected.*f.field))
                            << f.name << " at WFS " << wfs << ", Robc " << robc << ", Pnad " << pnad
                            << ", Rg " << rg;
                    }
                    ++compared;
                }
            }
        }
    }
    // 18900 designs; a loop that ran short would otherwise pass unnoticed.
    EXPECT_EQ(compared, 90 * 7 * 6 * 5);
}

// The pass's WFS and its highlight decisions, which turn on the unrounded extended ratio.
class ReferencePassTest : public ::testing::Test {
  protected:
    TDaneTlumika design_;
    FakeView view_;
};

TEST_F(ReferencePassTest, ScrollPositionGivesTheReferenceWfs) {
    for (int position = 11; position <= 100; ++position) {
        view_.tenths = position;
        recalculateDesign(design_, view_, '.');
        EXPECT_EQ(design_.WFS, referenceWfs(position)) << position;
    }
}

TEST_F(ReferencePassTest, OverloadsMatchTheReferenceRatio) {
    for (RgChoice choice : {RgChoice::Zero, RgChoice::EqualsRobc, RgChoice::Typed}) {
        for (const char* robc : {"50", "75", "0.3"}) {
            for (int position = 11; position <= 100; ++position) {
                view_.rg = choice;
                view_.text(InputText::Robc) = robc;
                view_.tenths = position;
                recalculateDesign(design_, view_, '.');
                for (const ShownField& f : kShownFields) {
                    // Only Uweprzep, Iweprzet, Pweinf and Pwe0 have a nominal value.
                    if (f.nominal == nullptr)
                        continue;
                    const double worst = design_.*f.field, nominal = design_.*f.nominal;
                    // The higher limit goes first, as a ratio above 1.5 is above 1.2 too: 1.6
                    // gives Over50Percent, 1.3 gives Over20Percent.
                    const Overload expected =
                        referenceCompareRatio(worst, nominal, 1.5) > 0   ? Overload::Over50Percent
                        : referenceCompareRatio(worst, nominal, 1.2) > 0 ? Overload::Over20Percent
                                                                         : Overload::None;
                    EXPECT_EQ(view_.overloads.at(f.shown), expected)
                        << position << " " << robc << " " << f.name;
                }
            }
        }
    }
}

}  // namespace
