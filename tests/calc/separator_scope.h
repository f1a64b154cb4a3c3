#pragma once

#include "decimal_separator.h"

// Sets the process-wide decimal separator for one scope of a test.
class SeparatorScope {
  public:
    explicit SeparatorScope(char separator) : saved_(LocaleDecimalSep) {
        LocaleDecimalSep = separator;
    }
    ~SeparatorScope() { LocaleDecimalSep = saved_; }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

  private:
    char saved_;
};
