// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/recalculation_pass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/calc/fake_view.h"

namespace {

using V = ShownValue;
using O = Overload;
using Event = FakeView::Event;

// GoogleTest builds a new fixture for each test, but the record and the view live through all
// passes within one. Tests use that to see what a later or failed pass leaves behind from an
// earlier one.
class RecalculationPassTest : public ::testing::Test {
  protected:
    TDaneTlumika design_;
    FakeView view_;

    void pass(char separator = '.') { recalculateDesign(design_, view_, separator); }

    // The order here is the order of the columns in the sweep table. at() throws if no pass has
    // yet shown one of these overloads, so a missing call cannot pass for None.
    std::array<O, 4> overloads() const {
        return {view_.overloads.at(V::Uweprzep), view_.overloads.at(V::Iweprzet),
                view_.overloads.at(V::Pweinf), view_.overloads.at(V::Pwe0)};
    }
};

TEST_F(RecalculationPassTest, DefaultDesignShowsEveryValueAndOverloadInOrder) {
    pass();
    // The list is in display order, and the events are compared as a sequence, so moving a row
    // changes what is tested.
    const std::vector<std::pair<V, const char*>> shown{
        {V::WFS, "1.1"},        {V::R1, "77.91"},     {V::R2, "109.1"},     {V::PR1, "70.43"},
        {V::PR2, "41.57"},      {V::PR3, "12.22"},    {V::TlumdB, "13.22"}, {V::TlumU, "4.583"},
        {V::TlumP, "21"},       {V::Uwenom, "70.71"}, {V::Iwenom, "1.414"}, {V::Uweprzep, "74.08"},
        {V::Iweprzet, "1.482"}, {V::Pweinf, "99.77"}, {V::Pwe0, "99.77"},
    };
    std::vector<Event> expected;
    for (const auto& [value, text] : shown) {
        expected.push_back({Event::Kind::Value, value, text});
        // Selects by enumerator order: from Uweprzep on, each value is expected to be followed at
        // once by its overload. Reordering ShownValue changes which values this picks.
        if (value >= V::Uweprzep)
            expected.push_back({Event::Kind::Overload, value, {}, O::None});
    }
    // Event equality covers all fields, so a value event must carry the default overload, and an
    // overload event an empty text.
    EXPECT_EQ(view_.events, expected);
    // The view starts with "Rg equals Robc" and Robc "50".
    EXPECT_EQ(design_.Rg, 50);
}

TEST_F(RecalculationPassTest, ReadsAndWritesWithTheGivenSeparator) {
    view_.tenths = 15;
    // "50,0" can be read only if the comma reaches the parser. WFS 1.5 then gives R2 = 50 /
    // sqrt(1.25), about 44.72.
    view_.text(InputText::Robc) = "50,0";
    pass(',');
    EXPECT_EQ(view_.shown.at(V::WFS), "1,5");
    EXPECT_EQ(view_.shown.at(V::R2), "44,72");
}

TEST_F(RecalculationPassTest, EveryPositionGivesTheNearestDoubleToATenth) {
    for (int position = 11; position <= 100; ++position) {
        view_.tenths = position;
        pass();
        // Dividing two exactly stored numbers rounds once, so the right side is the double nearest
        // to the tenth. The comparison is exact: multiplying by a double 0.1 could miss it by a
        // bit.
        EXPECT_EQ(design_.WFS, position / 10.0) << position;
    }
}

// Overloads of Uweprzep, Iweprzet, Pweinf and Pwe0 over a range of scroll positions.
struct SweepRange {
    // Both ends are included.
    int firstPosition, lastPosition;
    std::array<O, 4> overloads;
};

struct SweepCase {
    const char* name;
    RgChoice rg;
    std::vector<SweepRange> ranges;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

// One-letter names keep the table's columns aligned.
constexpr O N = O::None, Y = O::Over20Percent, R = O::Over50Percent;

// The rows follow from the design formulas. With Rg equal to Robc, the voltage and current ratios
// are both 2W / (W + 1): 1.2 at W = 1.5 and 1.5 at W = 3, where rounding alone separates the
// columns. The power ratio 4W / (W + 1)^2 stays below 1. With Rg zero, the current and power
// ratios both equal W. With Rg 500 and Robc 50, the voltage ratio is 11W / (W + 10): 1.179 at 1.2,
// 1.265 at 1.3 and 1.517 at 1.6.
const SweepCase kSweeps[] = {
    {"RgEqualsRobc",
     RgChoice::EqualsRobc,
     {{11, 14, {N, N, N, N}},
      {15, 15, {Y, N, N, N}},  // the current ratio comes out just below 1.2
      {16, 29, {Y, Y, N, N}},
      {30, 30, {Y, R, N, N}},  // the voltage ratio is exactly 1.5
      {31, 100, {R, R, N, N}}}},
    {"RgZero",
     RgChoice::Zero,
     {{11, 11, {N, N, N, N}},
      {12, 12, {N, N, N, Y}},
      {13, 14, {N, Y, N, Y}},
      {15, 100, {N, R, N, R}}}},
    {"RgTypedFiveHundred",
     RgChoice::Typed,
     {{11, 12, {N, N, N, N}},
      {13, 15, {Y, N, Y, N}},
      {16, 16, {R, N, Y, N}},
      {17, 100, {R, N, R, N}}}},
};

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class OverloadSweepTest : public RecalculationPassTest,
                          public ::testing::WithParamInterface<SweepCase> {};

TEST_P(OverloadSweepTest, OverloadsFollowTheScrollBar) {
    const SweepCase& sweep = GetParam();
    view_.rg = sweep.rg;
    // Runs on across the ranges instead of restarting, which lets the checks inside and after the
    // loop prove that the table has no gap or overlap.
    int position = 11;
    for (const SweepRange& range : sweep.ranges) {
        // Fatal, because after a gap the remaining comparisons would use the wrong row.
        ASSERT_EQ(range.firstPosition, position) << "ranges must cover 11..100";
        for (; position <= range.lastPosition; ++position) {
            view_.tenths = position;
            pass();
            EXPECT_EQ(overloads(), range.overloads) << "WFS " << view_.shown.at(V::WFS);
        }
    }
    // One past the last position, so the table must reach 100.
    EXPECT_EQ(position, 101);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, OverloadSweepTest, ::testing::ValuesIn(kSweeps),
                         [](const auto& info) { return std::string(info.param.name); });

// An input that fails leaves the window and the record as far as the pass got.
struct EarlyExitCase {
    const char* name;
    const char* robc;
    const char* pnad;
    const char* rg;
    const char* message;  // the information message, or nullptr
    const char* error;    // the raised error's text, or nullptr
    // Whether the record's field differs after the failed pass. A value is stored before its sign
    // is checked, so "0" and "-50" set robcNew, while a text that cannot be read or stored does
    // not.
    bool robcNew, pnadNew, rgNew;
};

void PrintTo(const EarlyExitCase& c, std::ostream* os) { *os << c.name; }

// Digits beyond the extended range with an exponent that would scale them to nothing.
const std::string kOverflowingDigits = "0." + std::string(4940, '9') + "e-300";
// Has to follow the string it quotes and come before the table below: objects in one file are
// initialized in order of definition, and the table keeps c_str() pointers into both strings.
const std::string kOverflowingDigitsError =
    "'" + kOverflowingDigits + "' is not a valid floating point value";

// The rows follow the order of the pass: Robc, Pnad, then Rg, each read, stored and checked before
// the next. A row's flags are therefore true up to the failing input and false after it. The valid
// values 60 and 200 differ from the 50 and 100 of the first pass, or the flags could not show that
// they were stored.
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
    view_.rg = RgChoice::Typed;
    // WFS 4.0 with the view's typed Rg of 500 puts the voltage and Pweinf above 150 %, so an
    // overload wrongly reset to None would be noticed.
    view_.tenths = 40;  // a design with overloads
    pass();
    // Copies are taken here, because the second pass changes the same record and view.
    const TDaneTlumika before = design_;
    const auto shownBefore = view_.shown;
    const auto overloadsBefore = view_.overloads;

    view_.tenths = 12;
    // In the order of InputText: Robc, Pnad, Rg.
    view_.texts = {c.robc, c.pnad, c.rg};
    try {
        pass();
        // Reached when the pass ended without an error, which is right for the rows that expect a
        // message instead.
        EXPECT_EQ(c.error, nullptr) << "no error raised";
    } catch (const Exception& error) {
        // Fatal, since the string comparison below needs an expected text; an unexpected error is
        // printed with its own.
        ASSERT_NE(c.error, nullptr) << error.what();
        EXPECT_STREQ(error.what(), c.error);
    }
    EXPECT_EQ(view_.messages,
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});

    // WFS follows the scroll bar before anything is validated; nothing else is shown.
    EXPECT_EQ(view_.shown.at(V::WFS), "1.2");
    auto shownAfter = view_.shown;
    // Puts the old WFS back into the copy, so one comparison covers all the other values.
    shownAfter[V::WFS] = shownBefore.at(V::WFS);
    EXPECT_EQ(shownAfter, shownBefore);
    EXPECT_EQ(view_.overloads, overloadsBefore);

    EXPECT_EQ(design_.WFS, 1.2);
    EXPECT_EQ(design_.Robc != before.Robc, c.robcNew);
    EXPECT_EQ(design_.Pnad != before.Pnad, c.pnadNew);
    EXPECT_EQ(design_.Rg != before.Rg, c.rgNew);
    // R1 and TlumdB stand for the calculated fields: all rows fail before the calculation, so the
    // results for WFS 4.0 remain beside the new inputs.
    EXPECT_EQ(design_.R1, before.R1);
    EXPECT_EQ(design_.TlumdB, before.TlumdB);
}

INSTANTIATE_TEST_SUITE_P(Inputs, EarlyExitTest, ::testing::ValuesIn(kEarlyExits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecalculationPassTest, RgTextIsReadOnlyWhenItIsTheChoice) {
    view_.text(InputText::Rg) = "not a number";
    for (RgChoice choice : {RgChoice::Zero, RgChoice::EqualsRobc}) {
        view_.rg = choice;
        // The view adds to this list in every pass, so it is emptied to leave just the reads of
        // the pass under test.
        view_.inputsRead.clear();
        EXPECT_NO_THROW(pass());
        EXPECT_EQ(view_.inputsRead, (std::vector<InputText>{InputText::Robc, InputText::Pnad}));
    }
    EXPECT_EQ(design_.Rg, 50);  // "Rwewn = Robc" follows Robc
    view_.rg = RgChoice::Typed;
    // The same text now raises an error, which shows that the passes above succeeded because they
    // did not read it.
    EXPECT_THROW(pass(), EConvertError);
}

TEST_F(RecalculationPassTest, NegativeZeroRgActsAsZero) {
    view_.rg = RgChoice::Typed;
    // Negative zero is not less than zero, so it passes the Rg >= 0 check and goes into the
    // formulas with its sign.
    view_.text(InputText::Rg) = "-0";
    pass();
    EXPECT_TRUE(view_.messages.empty());
    TDaneTlumika zeroRg = design_;
    view_.rg = RgChoice::Zero;
    pass();
    // Compares the bits, because == would also accept zeros of opposite sign. With Rg zero, Pwe0
    // is Pnad * WFS, 100 * 1.1 = 110.
    EXPECT_EQ(std::memcmp(&zeroRg.Ug, &design_.Ug, sizeof(double)), 0);
    EXPECT_EQ(view_.shown.at(V::Pwe0), "110");
}

TEST_F(RecalculationPassTest, NoChoiceKeepsTheEarlierRg) {
    view_.rg = RgChoice::Typed;
    view_.text(InputText::Rg) = "123";
    pass();
    // With no choice made, the pass must neither read the Rg text, since "garbage" would raise an
    // error, nor touch the stored 123. Robc is still read and changes to 80.
    view_.rg = std::nullopt;
    view_.text(InputText::Rg) = "garbage";
    view_.text(InputText::Robc) = "80";
    pass();
    EXPECT_EQ(design_.Rg, 123);
    EXPECT_EQ(design_.Robc, 80);
}

TEST_F(RecalculationPassTest, FaultInAnOverloadRatioLeavesThatOverloadAndLaterValues) {
    pass();
    const auto overloadsBefore = view_.overloads;
    // The product 1e-400 is below the smallest double and becomes 0, so the nominal voltage and
    // Uweprzep are both 0 and their ratio is 0 / 0, an invalid operation. Each input alone is a
    // valid positive number and passes the checks.
    view_.text(InputText::Robc) = "1e-200";
    view_.text(InputText::Pnad) = "1e-200";  // the nominal voltage comes out as zero
    // Emptied so that back() below is the last thing the failing pass did: the value of Uweprzep
    // is shown, its overload is not.
    view_.events.clear();
    try {
        pass();
        FAIL() << "no error";
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(view_.events.back(), (Event{Event::Kind::Value, V::Uweprzep, "0"}));
    EXPECT_EQ(view_.shown.at(V::Uwenom), "0");
    // Still the value of the first pass, since Iweprzet comes after the failure.
    EXPECT_EQ(view_.shown.at(V::Iweprzet), "1.482");
    EXPECT_EQ(view_.overloads, overloadsBefore);
}

TEST_F(RecalculationPassTest, FaultInsideTheCalculationShowsOnlyWfs) {
    pass();
    const auto shownBefore = view_.shown;
    // 1e10 and 1e300 are both valid doubles, but their product 1e310 exceeds the largest one,
    // about 1.8e308, and overflows when the nominal voltage is calculated.
    view_.text(InputText::Robc) = "1e10";
    view_.text(InputText::Pnad) = "1e300";
    view_.events.clear();
    EXPECT_THROW(pass(), EOverflow);
    // The calculation finishes before its first result is shown, so a fault inside it leaves no
    // mixture of old and new results. WFS is 1.1 in both passes, which is why the whole map can be
    // compared below.
    EXPECT_EQ(view_.events, std::vector<Event>{(Event{Event::Kind::Value, V::WFS, "1.1"})});
    EXPECT_EQ(view_.shown, shownBefore);
}

}  // namespace
