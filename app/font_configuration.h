#pragma once

#include <thread>

// Reads the desktop's font configuration on a helper thread. Reading it is the slowest step of
// start-up and does not need Qt, so it runs while Qt starts; the window's first text then finds
// it ready. Where Qt does not take its fonts from fontconfig there is nothing to read.
class FontConfigurationLoad {
  public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Returns once the configuration has been read.
    void wait();

  private:
    std::thread loader_;
};
