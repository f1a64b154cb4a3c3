// The production arithmetic against an independent MPFR evaluation, bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "attenuator.h"
#include "fake_view.h"
#include "mpfr_reference.h"
#include "recalculation_pass.h"
#include "result_fields.h"
#include "separator_scope.h"

namespace {

std::uint64_t bitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(ReferenceAgreement, EveryResultOnEveryPositionAndManyInputs) {
    const double robcs[] = {50, 75, 0.1, 600, 1e6, 3.3e-3, 12.5};
    const double pnads[] = {100, 5, 1500, 1e-3, 0.37, 7e4};
    int compared = 0;
    for (int position = 11; position <= 100; ++position) {
        const double wfs = ReferenceWfs(position);
        for (double robc : robcs) {
            for (double pnad : pnads) {
                for (double rg : {0.0, robc, 500.0, 1e-7, 12345.678}) {
                    TDaneTlumika actual = DesignInputs(wfs, robc, pnad, rg);
                    ObliczWartosci(actual);
                    const TDaneTlumika expected = ReferenceDesign(wfs, robc, pnad, rg);
                    for (const NamedField& f : kResultFields) {
                        ASSERT_EQ(bitsOf(actual.*f.field), bitsOf(expected.*f.field))
                            << f.name << " at WFS " << wfs << ", Robc " << robc << ", Pnad " << pnad
                            << ", Rg " << rg;
                    }
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 90 * 7 * 6 * 5);
}

// The pass's WFS and its highlight decisions, which turn on the unrounded extended ratio.
class ReferencePassTest : public ::testing::Test {
  protected:
    SeparatorScope point_{'.'};
    TDaneTlumika design_;
    FakeView view_;
};

TEST_F(ReferencePassTest, ScrollPositionGivesTheReferenceWfs) {
    for (int position = 11; position <= 100; ++position) {
        view_.position = position;
        RecalculateDesign(design_, view_);
        EXPECT_EQ(design_.WFS, ReferenceWfs(position)) << position;
    }
}

TEST_F(ReferencePassTest, ThresholdDecisionsMatchTheReferenceRatio) {
    using H = Highlight;
    using L = ResultLabel;
    for (int item : {kRgZero, kRgEqualsRobc, kRgTyped}) {
        for (const char* robc : {"50", "75", "0.3"}) {
            for (int position = 11; position <= 100; ++position) {
                view_.rgItem = item;
                view_.robc = robc;
                view_.position = position;
                RecalculateDesign(design_, view_);
                const std::array<double, 4> nominal{design_.Uwenom, design_.Iwenom, design_.Pnad,
                                                    design_.Pnad};
                const std::array<double, 4> worst{design_.Uweprzep, design_.Iweprzet,
                                                  design_.Pweinf, design_.Pwe0};
                const std::array<L, 4> labels{L::LabelUweprzep, L::LabelIweprzet, L::LabelPweinf,
                                              L::LabelPwe0};
                for (int i = 0; i < 4; ++i) {
                    const H expected =
                        ReferenceCompareRatio(worst[i], nominal[i], 1.5) > 0   ? H::clRed
                        : ReferenceCompareRatio(worst[i], nominal[i], 1.2) > 0 ? H::clYellow
                                                                               : H::clBtnFace;
                    EXPECT_EQ(view_.colours.at(labels[i]), expected)
                        << position << " " << robc << " " << LabelName(labels[i]);
                }
            }
        }
    }
}

}  // namespace
