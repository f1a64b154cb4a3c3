// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_separator.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/number_text.h"
#include "tests/calc/polish_locale.h"

namespace {

// Sets one environment variable for the scope of a test and restores it afterwards.
class EnvironmentScope {
  public:
    EnvironmentScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            saved_ = old, hadValue_ = true;
        setenv(name, value, 1);
    }
    ~EnvironmentScope() {
        if (hadValue_) {
            setenv(name_, saved_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::string saved_;
    bool hadValue_ = false;
};

struct LocaleCase {
    const char* name;
    const char* locale;
    char separator;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

const LocaleCase kLocales[] = {
    {"Polish", "pl_PL.UTF-8", ','},
    {"C", "C", '.'},
    {"Posix", "POSIX", '.'},
    {"NotInstalled", "xx_YY.UTF-8", '.'},
};

class LoadDecimalSeparatorTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LoadDecimalSeparatorTest, ReadsTheUsersNumericLocale) {
    const LocaleCase& c = GetParam();
    if (c.separator == ',') {
        ASSERT_TRUE(polishLocaleInstalled()) << kPolishLocaleMissing;
    }
    EnvironmentScope all("LC_ALL", c.locale);
    EXPECT_EQ(LoadDecimalSeparator(), c.separator);
}

INSTANTIATE_TEST_SUITE_P(Locales, LoadDecimalSeparatorTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

// A locale whose decimal separator is the Arabic one, U+066B (Pashto uses it), two bytes in
// UTF-8: one byte cannot hold it, so the point is used. Only its numeric part is defined,
// compiled into a scratch directory for the test.
TEST(DecimalSeparator, MultiByteSeparatorFallsBackToThePoint) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("ferrowid-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "source") << "LC_NUMERIC\ndecimal_point \"<U066B>\"\n"
                                           "thousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
    // -c: the other categories are left undefined on purpose, which localedef warns about.
    const std::string compile = "localedef -c -i '" + (directory / "source").string() +
                                "' -f UTF-8 '" + (directory / "xx_AR.UTF-8").string() +
                                "' >/dev/null 2>&1";
    [[maybe_unused]] const int warnings = std::system(compile.c_str());
    bool compiled = false;
    {
        EnvironmentScope path("LOCPATH", directory.c_str());
        EnvironmentScope all("LC_ALL", "xx_AR.UTF-8");
        const locale_t arabicSeparator = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
        compiled = arabicSeparator != static_cast<locale_t>(0);
        if (compiled) {
            EXPECT_STREQ(nl_langinfo_l(RADIXCHAR, arabicSeparator), "\xD9\xAB");
            freelocale(arabicSeparator);
            EXPECT_EQ(LoadDecimalSeparator(), '.');
        }
    }
    std::filesystem::remove_all(directory);
    if (!compiled)
        GTEST_SKIP() << "localedef (package locales) could not compile the test locale";
}

// The window toolkit switches the C library to the user's locale; number text must not follow
// the C library's separator but the one it is given.
TEST(DecimalSeparator, ConversionsIgnoreTheProcessLocale) {
    ASSERT_TRUE(polishLocaleInstalled()) << kPolishLocaleMissing;
    EnvironmentScope all("LC_ALL", "pl_PL.UTF-8");
    const char loaded = LoadDecimalSeparator();
    ASSERT_EQ(loaded, ',');
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr);
    EXPECT_EQ(NumberToText(1.5, 4, loaded), "1,5");
    EXPECT_EQ(TextToNumber("1,5e3", loaded).toDouble(), 1500);
    EXPECT_THROW(TextToNumber("1.5", loaded), EConvertError);

    EXPECT_EQ(NumberToText(1.5, 4, '.'), "1.5");
    EXPECT_EQ(TextToNumber("1.5e3", '.').toDouble(), 1500);
    std::setlocale(LC_ALL, "C");
}

}  // namespace

// The rule every front end applies to a separator's text: the page hands the browser's in UTF-8.
TEST(SingleByteOrPoint, OneByteOrElseThePoint) {
    struct Case {
        std::string_view text;
        char separator;
    };
    const Case cases[] = {
        {",", ','}, {".", '.'}, {"", '.'}, {"\xD9\xAB", '.'} /* U+066B, Arabic */, {",,", '.'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(singleByteOrPoint(c.text), c.separator) << c.text;
}
