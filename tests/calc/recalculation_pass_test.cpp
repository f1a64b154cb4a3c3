#include "recalculation_pass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "errors.h"
#include "fake_view.h"
#include "separator_scope.h"

namespace {

using L = ResultLabel;
using H = Highlight;

class RecalculationPassTest : public ::testing::Test {
  protected:
    SeparatorScope point_{'.'};
    TDaneTlumika design_;
    FakeView view_;

    void pass() { RecalculateDesign(design_, view_); }

    std::array<H, 4> colours() const {
        return {view_.colours.at(L::LabelUweprzep), view_.colours.at(L::LabelIweprzet),
                view_.colours.at(L::LabelPweinf), view_.colours.at(L::LabelPwe0)};
    }
};

TEST_F(RecalculationPassTest, DefaultDesignWritesEveryCaptionAndColourInOrder) {
    pass();
    std::vector<std::string> expected;
    for (int i = 0; i < kResultLabelCount; ++i) {
        const L label = static_cast<L>(i);
        expected.push_back(std::string("caption ") + LabelName(label));
        if (i >= static_cast<int>(L::LabelUweprzep)) {
            expected.push_back(std::string("colour ") + LabelName(label));
        }
    }
    EXPECT_EQ(view_.log, expected);

    const std::map<L, std::string> shown{
        {L::LabelWFS, "1.1"},        {L::LabelR1R3, "77.91"},   {L::LabelR2, "109.1"},
        {L::LabelPR1, "70.43"},      {L::LabelPR2, "41.57"},    {L::LabelPR3, "12.22"},
        {L::LabelTlumdB, "13.22"},   {L::LabelTlumU, "4.583"},  {L::LabelTlumP, "21"},
        {L::LabelUwenom, "70.71"},   {L::LabelIwenom, "1.414"}, {L::LabelUweprzep, "74.08"},
        {L::LabelIweprzet, "1.482"}, {L::LabelPweinf, "99.77"}, {L::LabelPwe0, "99.77"},
    };
    EXPECT_EQ(view_.captions, shown);
    EXPECT_EQ(colours(),
              (std::array<H, 4>{H::clBtnFace, H::clBtnFace, H::clBtnFace, H::clBtnFace}));
    EXPECT_EQ(design_.Rg, 50);
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(RecalculationPassTest, CaptionsUseTheLocaleSeparator) {
    SeparatorScope comma(',');
    view_.position = 15;
    view_.robc = "50,0";
    pass();
    EXPECT_EQ(view_.captions.at(L::LabelWFS), "1,5");
    EXPECT_EQ(view_.captions.at(L::LabelR2), "44,72");
}

TEST_F(RecalculationPassTest, EveryPositionGivesTheNearestDoubleToATenth) {
    for (int position = 11; position <= 100; ++position) {
        view_.position = position;
        pass();
        EXPECT_EQ(design_.WFS, position / 10.0) << position;
    }
}

// Colours of Uweprzep, Iweprzet, Pweinf and Pwe0 over a range of scroll positions.
struct SweepRange {
    int firstPosition, lastPosition;
    std::array<H, 4> colours;
};

struct SweepCase {
    const char* name;
    int rgItem;
    std::vector<SweepRange> ranges;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

constexpr H N = H::clBtnFace, Y = H::clYellow, R = H::clRed;

const SweepCase kSweeps[] = {
    {"RgEqualsRobc",
     kRgEqualsRobc,
     {{11, 14, {N, N, N, N}},
      {15, 15, {Y, N, N, N}},  // the current ratio comes out just below 1.2
      {16, 29, {Y, Y, N, N}},
      {30, 30, {Y, R, N, N}},  // the voltage ratio is exactly 1.5
      {31, 100, {R, R, N, N}}}},
    {"RgZero",
     kRgZero,
     {{11, 11, {N, N, N, N}},
      {12, 12, {N, N, N, Y}},
      {13, 14, {N, Y, N, Y}},
      {15, 100, {N, R, N, R}}}},
    {"RgTypedFiveHundred",
     kRgTyped,
     {{11, 12, {N, N, N, N}},
      {13, 15, {Y, N, Y, N}},
      {16, 16, {R, N, Y, N}},
      {17, 100, {R, N, R, N}}}},
};

class HighlightSweepTest : public RecalculationPassTest,
                           public ::testing::WithParamInterface<SweepCase> {};

TEST_P(HighlightSweepTest, ColoursFollowTheScrollBar) {
    const SweepCase& sweep = GetParam();
    view_.rgItem = sweep.rgItem;
    int position = 11;
    for (const SweepRange& range : sweep.ranges) {
        ASSERT_EQ(range.firstPosition, position) << "ranges must cover 11..100";
        for (; position <= range.lastPosition; ++position) {
            view_.position = position;
            pass();
            EXPECT_EQ(colours(), range.colours) << "WFS " << view_.captions.at(L::LabelWFS);
        }
    }
    EXPECT_EQ(position, 101);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, HighlightSweepTest, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

// An input that fails leaves the window and the record as far as the pass got.
struct EarlyExitCase {
    const char* name;
    const char* robc;
    const char* pnad;
    const char* rg;
    const char* message;  // the information message, or nullptr
    const char* error;    // the raised error's text, or nullptr
    bool robcNew, pnadNew, rgNew;
};

void PrintTo(const EarlyExitCase& c, std::ostream* os) { *os << c.name; }

// Digits beyond the extended range with an exponent that would scale them to nothing.
const std::string kOverflowingDigits = "0." + std::string(4940, '9') + "e-300";
const std::string kOverflowingDigitsError =
    "'" + kOverflowingDigits + "' is not a valid floating point value";

const EarlyExitCase kEarlyExits[] = {
    {"RobcNotANumber", "5x", "200", "5", nullptr, "'5x' is not a valid floating point value", false,
     false, false},
    {"RobcEmpty", "", "200", "5", nullptr, "'' is not a valid floating point value", false, false,
     false},
    {"RobcLoneMinus", "-", "200", "5", nullptr, "'-' is not a valid floating point value", false,
     false, false},
    {"RobcBeyondDoubles", "1e400", "200", "5", nullptr, "Floating point overflow", false, false,
     false},
    {"RobcNegativeBeyondDoubles", "-1e400", "200", "5", nullptr, "Floating point overflow", false,
     false, false},
    {"RobcZero", "0", "200", "5", "Musi być Robc > 0", nullptr, true, false, false},
    {"RobcNegativeZero", "-0", "200", "5", "Musi być Robc > 0", nullptr, true, false, false},
    {"RobcUnderflowsToZero", "1e-400", "200", "5", "Musi być Robc > 0", nullptr, true, false,
     false},
    {"RobcNegative", "-50", "200", "5", "Musi być Robc > 0", nullptr, true, false, false},
    {"PnadEmpty", "60", "", "5", nullptr, "'' is not a valid floating point value", true, false,
     false},
    {"PnadTab", "60", "\t5", "5", nullptr, "'\t5' is not a valid floating point value", true, false,
     false},
    {"PnadBeyondExtended", "60", "1e5000", "5", nullptr,
     "'1e5000' is not a valid floating point value", true, false, false},
    {"PnadZero", "60", "0", "5", "Musi być Pnad > 0", nullptr, true, true, false},
    {"RgGrouping", "60", "200", "1 000", nullptr, "'1 000' is not a valid floating point value",
     true, true, false},
    {"RgTrailingLetters", "60", "200", "5 V", nullptr, "'5 V' is not a valid floating point value",
     true, true, false},
    {"RgBeyondDoubles", "60", "200", "1e400", nullptr, "Floating point overflow", true, true,
     false},
    {"RgDigitsBeyondExtended", "60", "200", kOverflowingDigits.c_str(), nullptr,
     kOverflowingDigitsError.c_str(), true, true, false},
    {"RgNegative", "60", "200", "-1", "Musi być Rg >= 0", nullptr, true, true, true},
};

class EarlyExitTest : public RecalculationPassTest,
                      public ::testing::WithParamInterface<EarlyExitCase> {};

TEST_P(EarlyExitTest, KeepsEverythingAfterTheFailure) {
    const EarlyExitCase& c = GetParam();
    view_.rgItem = kRgTyped;
    view_.position = 40;  // a design whose colours are not all normal
    pass();
    const TDaneTlumika before = design_;
    const auto captionsBefore = view_.captions;
    const auto coloursBefore = view_.colours;

    view_.position = 12;
    view_.robc = c.robc;
    view_.pnad = c.pnad;
    view_.rg = c.rg;
    view_.log.clear();
    try {
        pass();
        EXPECT_EQ(c.error, nullptr) << "no error raised";
    } catch (const Exception& error) {
        ASSERT_NE(c.error, nullptr) << error.what();
        EXPECT_STREQ(error.what(), c.error);
    }
    EXPECT_EQ(view_.messages,
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});

    // LabelWFS follows the scroll bar before anything is validated; nothing else is written.
    EXPECT_EQ(view_.captions.at(L::LabelWFS), "1.2");
    auto captionsAfter = view_.captions;
    captionsAfter[L::LabelWFS] = captionsBefore.at(L::LabelWFS);
    EXPECT_EQ(captionsAfter, captionsBefore);
    EXPECT_EQ(view_.colours, coloursBefore);

    EXPECT_EQ(design_.WFS, 1.2);
    EXPECT_EQ(design_.Robc != before.Robc, c.robcNew);
    EXPECT_EQ(design_.Pnad != before.Pnad, c.pnadNew);
    EXPECT_EQ(design_.Rg != before.Rg, c.rgNew);
    EXPECT_EQ(design_.R1, before.R1);
    EXPECT_EQ(design_.TlumdB, before.TlumdB);
}

INSTANTIATE_TEST_SUITE_P(Inputs, EarlyExitTest, ::testing::ValuesIn(kEarlyExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecalculationPassTest, RgTextIsReadOnlyWhenItsItemIsSelected) {
    view_.rg = "not a number";
    for (int item : {kRgZero, kRgEqualsRobc}) {
        view_.rgItem = item;
        view_.fieldsRead.clear();
        EXPECT_NO_THROW(pass());
        EXPECT_EQ(view_.fieldsRead, (std::vector<InputField>{InputField::LabeledEditRobc,
                                                             InputField::LabeledEditPnad}));
    }
    EXPECT_EQ(design_.Rg, 50);  // "Rwewn = Robc" follows Robc
    view_.rgItem = kRgTyped;
    EXPECT_THROW(pass(), EConvertError);
}

TEST_F(RecalculationPassTest, NegativeZeroRgActsAsZero) {
    view_.rgItem = kRgTyped;
    view_.rg = "-0";
    pass();
    EXPECT_TRUE(view_.messages.empty());
    TDaneTlumika zeroRg = design_;
    view_.rgItem = kRgZero;
    pass();
    EXPECT_EQ(std::memcmp(&zeroRg.Ug, &design_.Ug, sizeof(double)), 0);
    EXPECT_EQ(view_.captions.at(L::LabelPwe0), "110");
}

TEST_F(RecalculationPassTest, NoSelectedItemKeepsTheEarlierRg) {
    view_.rgItem = kRgTyped;
    view_.rg = "123";
    pass();
    view_.rgItem = -1;
    view_.rg = "garbage";
    view_.robc = "80";
    pass();
    EXPECT_EQ(design_.Rg, 123);
    EXPECT_EQ(design_.Robc, 80);
}

TEST_F(RecalculationPassTest, FaultInAHighlightRatioLeavesThatColourAndLaterCaptions) {
    pass();
    const auto coloursBefore = view_.colours;
    view_.robc = "1e-200";
    view_.pnad = "1e-200";  // the nominal voltage comes out as zero
    view_.log.clear();
    try {
        pass();
        FAIL() << "no error";
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(view_.log.back(), "caption LabelUweprzep");
    EXPECT_EQ(view_.captions.at(L::LabelUwenom), "0");
    EXPECT_EQ(view_.captions.at(L::LabelIweprzet), "1.482");
    EXPECT_EQ(view_.colours, coloursBefore);
}

TEST_F(RecalculationPassTest, FaultInsideTheCalculationWritesOnlyLabelWfs) {
    pass();
    const auto captionsBefore = view_.captions;
    view_.robc = "1e10";
    view_.pnad = "1e300";
    view_.log.clear();
    EXPECT_THROW(pass(), EOverflow);
    EXPECT_EQ(view_.log, std::vector<std::string>{"caption LabelWFS"});
    EXPECT_EQ(view_.captions, captionsBefore);
}

}  // namespace
