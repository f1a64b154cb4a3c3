#include "decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "number_text.h"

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
        LoadDecimalSeparator();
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
    EnvironmentScope all("LC_ALL", c.locale);
    LoadDecimalSeparator();
    EXPECT_EQ(LocaleDecimalSep, c.separator);
}

INSTANTIATE_TEST_SUITE_P(Locales, LoadDecimalSeparatorTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

// The window toolkit switches the C library to the user's locale; number text must not follow
// the C library's separator but the one loaded here.
TEST(DecimalSeparator, ConversionsIgnoreTheProcessLocale) {
    EnvironmentScope all("LC_ALL", "pl_PL.UTF-8");
    LoadDecimalSeparator();
    ASSERT_EQ(LocaleDecimalSep, ',');
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr) << "pl_PL.UTF-8 is not generated";
    EXPECT_EQ(NumberToText(1.5, 4), "1,5");
    EXPECT_EQ(ReadNumber("1,5e3").toDouble(), 1500);
    EXPECT_THROW(ReadNumber("1.5"), EConvertError);

    LocaleDecimalSep = '.';
    EXPECT_EQ(NumberToText(1.5, 4), "1.5");
    EXPECT_EQ(ReadNumber("1.5e3").toDouble(), 1500);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
