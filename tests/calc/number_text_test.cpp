// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One value with its expected text for each separator; the name becomes part of the test's name,
// so it must be unique and alphanumeric.
struct WrittenCase {
    const char* name;
    double value;
    const char* withComma;
    const char* withPoint;
};

void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

// Defined ahead of the table that uses them.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const WrittenCase kWritten[] = {
    {"Fraction", 77.91234, "77,91", "77.91"},
    {"NegativeFraction", -77.91234, "-77,91", "-77.91"},
    {"One", 1, "1", "1"},
    {"Half", 0.5, "0,5", "0.5"},
    {"NegativeHalf", -0.5, "-0,5", "-0.5"},
    {"WfsMinimum", 1.1, "1,1", "1.1"},
    {"TwoThirds", 2.0 / 3.0, "0,6667", "0.6667"},
    {"Hundred", 100, "100", "100"},
    {"TieRoundsUp", 1234.5, "1235", "1235"},
    {"NegativeTieRoundsAwayFromZero", -1234.5, "-1235", "-1235"},
    {"CarryIntoNewDigit", 999.95, "1000", "1000"},
    {"CarryIntoScientific", 9999.5, "1E4", "1E4"},
    {"TenThousand", 10000, "1E4", "1E4"},
    {"ScientificWithFraction", 12345, "1,235E4", "1.235E4"},
    {"TenToTheTenth", 1e10, "1E10", "1E10"},
    {"SmallestFixed", 0.0001, "0,0001", "0.0001"},
    {"SmallFixedFourDigits", 0.0001234, "0,0001234", "0.0001234"},
    {"SmallScientific", 0.00001234, "1,234E-5", "1.234E-5"},
    {"ExactTieRoundsUp", 1.0625, "1,063", "1.063"},
    {"JustBelowTieRoundsDown", 1.2345, "1,234", "1.234"},
    {"JustAboveTieRoundsUp", 12.345, "12,35", "12.35"},
    {"LargestDouble", DBL_MAX, "1,798E308", "1.798E308"},
    {"SmallestDenormal", std::numeric_limits<double>::denorm_min(), "4,941E-324", "4.941E-324"},
    {"TinyTwoDigits", 9.98e-206, "9,98E-206", "9.98E-206"},
    {"Zero", 0.0, "0", "0"},
    {"NegativeZero", -0.0, "0", "0"},
    {"Infinity", kInf, "INF", "INF"},
    {"NegativeInfinity", -kInf, "-INF", "-INF"},
    {"NotANumber", kNaN, "NAN", "NAN"},
    {"NegativeNotANumber", -kNaN, "NAN", "NAN"},
};

class NumberToTextTest : public ::testing::TestWithParam<WrittenCase> {};

// Both separators are checked on the same value, so a row also shows that nothing but the
// separator depends on the argument.
TEST_P(NumberToTextTest, WritesFourDigitsWithEitherSeparator) {
    const WrittenCase& c = GetParam();
    EXPECT_EQ(NumberToText(c.value, 4, ','), c.withComma);
    EXPECT_EQ(NumberToText(c.value, 4, '.'), c.withPoint);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberToTextTest, ::testing::ValuesIn(kWritten),
                         [](const auto& info) { return std::string(info.param.name); });

// Precisions 1 and -5 both act as 2, and 40 acts as 18; none of them raises an error.
TEST(NumberToTextPrecision, IsClampedToTwoAndEighteen) {
    EXPECT_EQ(NumberToText(2.0 / 3.0, 1, '.'), "0.67");
    EXPECT_EQ(NumberToText(2.0 / 3.0, -5, '.'), "0.67");
    EXPECT_EQ(NumberToText(2.0 / 3.0, 18, '.'), "0.66666666666666663");
    EXPECT_EQ(NumberToText(2.0 / 3.0, 40, '.'), "0.66666666666666663");
    // At 18 digits nothing is rounded away: the double's own 18-digit form shows.
    EXPECT_EQ(NumberToText(0.1, 18, '.'), "0.100000000000000006");
    // Doubles of this size are 16 apart, so the literal is stored as 123456789012345680 and all 18
    // digits shown are exact.
    EXPECT_EQ(NumberToText(123456789012345678.0, 18, '.'), "123456789012345680");
    // 1e18 has 19 integer digits, one more than the precision allows, hence the scientific form.
    EXPECT_EQ(NumberToText(1e18, 18, '.'), "1E18");
}

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// The lenient side of the syntax: spaces around the number, digits missing on either side of the
// separator or on both, and an exponent letter without digits, which counts as exponent zero. A
// magnitude too small for a double reads as 0 and raises nothing.
const ReadCase kValidWithComma[] = {
    {"Integer", "50", 50},
    {"SpacesAround", "   50  ", 50},
    {"PlusSign", "+50", 50},
    {"MinusSign", "-5", -5},
    {"Fraction", "1,5", 1.5},
    {"TrailingSeparator", "12,", 12},
    {"LeadingSeparator", ",5", 0.5},
    {"LoneSeparator", ",", 0},
    {"Exponent", "1e3", 1000},
    {"CapitalExponentWithPlus", "1E+3", 1000},
    {"FractionAndNegativeExponent", "1,5e-3", 0.0015},
    {"ExponentLetterAlone", "1e", 1},
    {"ExponentSignAlone", "1e+", 1},
    {"UnderflowsToZero", "1e-400", 0},
    {"NegativeZero", "-0", -0.0},
    {"ManyDigitsRoundOnce", "0,1000000000000000055511151231257827", 0.1},
};

class TextToNumberValidTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberValidTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    const double stored = TextToNumber(c.text, ',').toDouble();
    // Zero and negative zero compare equal, so this check alone would miss a lost sign; the
    // signbit check below catches it for "-0".
    EXPECT_EQ(stored, c.value);
    EXPECT_EQ(std::signbit(stored), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(Table, TextToNumberValidTest, ::testing::ValuesIn(kValidWithComma),
                         [](const auto& info) { return std::string(info.param.name); });

struct InvalidCase {
    const char* name;
    // A std::string because the last row is assembled at run time from 4940 nines.
    std::string text;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

// Texts refused with a comma as separator. Only plain spaces are skipped, so tabs and the UTF-8
// non-breaking space fail. That literal is split in two because a hex escape swallows every hex
// digit after it, and the 5 would join \xA0. The last row has a value of about 1e940, well inside
// the extended range, yet its digits alone reach 1e4940 and make it invalid.
const InvalidCase kInvalidWithComma[] = {
    {"BeyondExtendedRange", "1e4999"},
    {"ExponentDigitLeftUnread", "1e5000"},
    {"LongExponentLeftUnread", "1e9999"},
    {"PointIsNotTheSeparator", "1.5"},
    {"Empty", ""},
    {"LoneMinus", "-"},
    {"LonePlus", "+"},
    {"OnlySpaces", "   "},
    {"ExponentWithoutMantissa", "e5"},
    {"TwoSigns", "--5"},
    {"Grouping", "1 000"},
    {"TrailingLetters", "5 V"},
    {"LeadingTab", "\t5"},
    {"TrailingTab", "5\t"},
    {"NonBreakingSpace",
     "\xC2\xA0"
     "5"},
    {"TwoSeparators", "1,2,3"},
    {"SignAfterSpaceAfterSign", "- 5"},
    {"AccumulatorBeyondExtendedRange", std::string(4940, '9') + "e-4000"},
};

class TextToNumberInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(TextToNumberInvalidTest, RaisesConvertErrorQuotingTheWholeText) {
    const std::string& text = GetParam().text;
    try {
        TextToNumber(text, ',');
        // Reached when no error was raised; it records the failure and returns. An exception of
        // another type passes the handler below and is reported by GoogleTest.
        FAIL() << "no error for '" << text << "'";
    } catch (const EConvertError& error) {
        // The right side is a std::string, so the contents are compared and not the pointers. The
        // text is quoted unchanged, including an empty one or one made of spaces.
        EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextToNumberInvalidTest, ::testing::ValuesIn(kInvalidWithComma),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts whose digits lie just inside or just beyond the extended range (largest value about
// 1.1897314953572317650e4932; from 1.18973149535723176505e4932 on a value rounds to infinity).
// An accumulator beyond the range makes the text invalid whatever the exponent, even when the
// scaling factor would be zero. '#' stands for the separator; every row is read with both.
struct BoundaryCase {
    const char* name;
    std::string text;
    bool valid;
    double value;  // when valid
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

// 19 digits and 4914 zeros make 4933 digits, so the integer is 1.189731495357231765e4932, just
// inside the range. The next constant is one higher in the 19th digit and just outside.
const std::string kLargestDigits = "1189731495357231765" + std::string(4914, '0');
const std::string kBeyondDigits = "1189731495357231766" + std::string(4914, '0');

const BoundaryCase kExtendedBoundary[] = {
    {"InsideScaledDown", kLargestDigits + "e-4932", true, 1.189731495357231765},
    {"InsideWithSeparator", "118973149535723176#5" + std::string(4914, '0') + "e-17", true,
     1.189731495357231765},
    {"InsideLargestNegativeExponent", kLargestDigits + "e-4999", true, 1.189731495357231765e-67},
    {"InsideVanishingFactor", "0#" + kLargestDigits + "e-300", true, 0},
    {"InsideScaledBeyond", kLargestDigits + "e1", false, 0},
    {"BeyondScaledDown", kBeyondDigits + "e-4932", false, 0},
    {"BeyondWithSeparator", "118973149535723176#6" + std::string(4914, '0') + "e-17", false, 0},
    {"BeyondLargestNegativeExponent", kBeyondDigits + "e-4999", false, 0},
    {"BeyondVanishingFactor", "0#" + kBeyondDigits + "e-300", false, 0},
    {"BeyondLargeExponent", kBeyondDigits + "e499", false, 0},
    {"PowerOfTenVanishingFactor", "1#" + std::string(5120, '0'), false, 0},
    {"NinesVanishingFactor", "0#" + std::string(4940, '9') + "e-300", false, 0},
    {"NinesSmallFactor", "0#" + std::string(4940, '9') + "e-100", false, 0},
};

class TextToNumberBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(TextToNumberBoundaryTest, AccumulatorBeyondTheRangeIsInvalidWhateverTheExponent) {
    const BoundaryCase& c = GetParam();
    for (char separator : {',', '.'}) {
        // Works on a copy, since the row is const and its '#' is needed again for the second
        // separator.
        std::string text = c.text;
        std::replace(text.begin(), text.end(), '#', separator);
        // The first operand has to be a std::string; adding a char to a literal would be pointer
        // arithmetic.
        const std::string shortName = std::string(c.name) + " with '" + separator + "'";
        if (c.valid) {
            EXPECT_EQ(TextToNumber(text, separator).toDouble(), c.value) << shortName;
        } else {
            EXPECT_THROW(TextToNumber(text, separator), EConvertError) << shortName;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TextToNumberBoundaryTest, ::testing::ValuesIn(kExtendedBoundary),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, PointReadsWhenItIsTheSeparator) {
    EXPECT_EQ(TextToNumber("1.5", '.').toDouble(), 1.5);
    EXPECT_THROW(TextToNumber("1,5", '.'), EConvertError);
}

// Surrounding spaces are skipped for the value but kept in the message.
TEST(TextToNumber, MessageKeepsSurroundingSpaces) {
    try {
        TextToNumber("  x ", ',');
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'  x ' is not a valid floating point value");
    }
}

// Values beyond the double range read without error; storing them in a double overflows.
TEST(TextToNumber, BeyondDoubleRangeOverflowsWhenStored) {
    // None of these contains a separator, so the comma has no effect. "1e0500" has a leading zero
    // in its exponent and means 1e500, too large for a double but small for an extended value.
    for (const char* text : {"1e400", "-1e400", "1e0500", "2e308"}) {
        // Outside the try block on purpose: reading must succeed, and an error raised here fails
        // the test instead of passing for the expected overflow.
        const Extended value = TextToNumber(text, ',');
        try {
            value.toDouble();
            // Records the failure without returning, so the remaining texts are still tried.
            ADD_FAILURE() << text << " did not overflow";
        } catch (const EOverflow& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << text;
        }
    }
    // Just below the rounding boundary of the largest double, the store rounds down to it.
    EXPECT_EQ(TextToNumber("1,7976931348623158e308", ',').toDouble(), DBL_MAX);
}

TEST(TextToNumber, TinyValuesBecomeDenormalsOrZero) {
    EXPECT_EQ(TextToNumber("4.9406564584124654e-324", '.').toDouble(),
              std::numeric_limits<double>::denorm_min());
    // The smallest denormal is about 4.94e-324 and half of it about 2.47e-324; 2e-324 lies below
    // that half and rounds to zero.
    EXPECT_EQ(TextToNumber("2e-324", '.').toDouble(), 0.0);
    // A scaling factor of 10^-5120 or smaller is zero, whatever the digits: here 0.111…e-300
    // with 4850 fractional digits.
    EXPECT_EQ(TextToNumber("0." + std::string(4850, '1') + "e-300", '.').toDouble(), 0.0);
    // 4800 fractional digits and e-300 make a factor of 10^-5100, still above the cut-off, so the
    // value of about 1.1e-301 survives. The 4850 digits above make 10^-5150.
    EXPECT_GT(TextToNumber("0." + std::string(4800, '1') + "e-300", '.').toDouble(), 1e-302);
}

TEST(TextToNumber, ResultIsExtendedPrecision) {
    // 1 + 2^-60 has no double but an extended value.
    const long double expected = 1.0L + 0x1p-60L;
    EXPECT_EQ(TextToNumber("1.000000000000000000867361737988403547205962240695953369140625", '.')
                  .toLongDouble(),
              expected);
}

// What a text shows, read back, shows the same.
TEST(NumberTextRoundTrip, WrittenTextReadsBackToTheSameText) {
    for (char separator : {',', '.'}) {
        for (double value : {77.91234, -0.000123456, 1.5e-300, 6.02e23, 999.95, 1.0625, 0.0}) {
            const std::string text = NumberToText(value, 4, separator);
            // Compares texts and not values, since four digits lose information: 999.95 is written
            // as "1000", which reads back as 1000 and not as 999.95.
            EXPECT_EQ(NumberToText(TextToNumber(text, separator).toDouble(), 4, separator), text)
                << value;
        }
    }
}

}  // namespace
