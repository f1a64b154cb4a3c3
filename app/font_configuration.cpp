#include "font_configuration.h"

#if FERROWID_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigurationLoad::FontConfigurationLoad() {
#if FERROWID_FONTCONFIG
    // Qt's font database starts by calling FcInit too; loaded once, it returns at once.
    loader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationLoad::~FontConfigurationLoad() { wait(); }

void FontConfigurationLoad::wait() {
    if (loader_.joinable())
        loader_.join();
}
