// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "calc/decimal_separator.h"
#include "calc/number_text.h"

namespace {

// Sets the user-interface thread's locale for one test, as a settings change would.
class ThreadLocaleScope {
  public:
    // The initializer list reads the current locale before the body replaces it, so saved_ holds
    // the locale to go back to.
    explicit ThreadLocaleScope(LANGID language) : saved_(GetThreadLocale()) {
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
    }
    // Runs on an exception or an early return too, so a failing test does not pass its locale on
    // to the next one.
    ~ThreadLocaleScope() { SetThreadLocale(saved_); }
    // Each scope restores once; a copy would set the saved locale a second time when it ended.
    ThreadLocaleScope(const ThreadLocaleScope&) = delete;
    ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

  private:
    LCID saved_;
};

struct LocaleCase {
    const char* name;
    LANGID language;
    char separator;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

const LocaleCase kLocales[] = {
    {"Polish", MAKELANGID(LANG_POLISH, SUBLANG_POLISH_POLAND), ','},
    {"EnglishUnitedStates", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), '.'},
    {"German", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), ','},
};

class LoadDecimalSeparatorTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LoadDecimalSeparatorTest, ReadsTheThreadLocale) {
    const LocaleCase& c = GetParam();
    ThreadLocaleScope scope(c.language);
    // The scope above must already be alive here, because the separator is read from the locale in
    // force during the call.
    EXPECT_EQ(LoadDecimalSeparator(), c.separator);
}

INSTANTIATE_TEST_SUITE_P(Locales, LoadDecimalSeparatorTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecimalSeparator, ConversionsFollowTheLoadedSeparator) {
    ThreadLocaleScope polish(MAKELANGID(LANG_POLISH, SUBLANG_POLISH_POLAND));
    const char loaded = LoadDecimalSeparator();
    // The loaded separator is passed on by hand, so the same character governs writing, reading
    // and the rejection of "1.5" below.
    EXPECT_EQ(NumberToText(1.5, 4, loaded), "1,5");
    EXPECT_EQ(TextToNumber("1,5e3", loaded).toDouble(), 1500);
    EXPECT_THROW(TextToNumber("1.5", loaded), EConvertError);
}

}  // namespace
