// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt Widgets program, ends it as soon as its first window has been painted,
// after writing the monotonic clock's time of that moment (nanoseconds, decimal) to the file
// descriptor named by FIRST_PAINT_FD. The widgets paint a window between QBackingStore's
// beginPaint and endPaint, so the first endPaint is the first painted window.

#include <dlfcn.h>
#include <unistd.h>

#include <QBackingStore>
#include <cstdio>
#include <cstdlib>
#include <ctime>

void QBackingStore::endPaint() {
    using EndPaint = void (*)(QBackingStore*);
    static const auto qtEndPaint =
        reinterpret_cast<EndPaint>(dlsym(RTLD_NEXT, "_ZN13QBackingStore8endPaintEv"));
    qtEndPaint(this);

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char text[32];
    const int length =
        std::snprintf(text, sizeof text, "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
    if (const char* fd = std::getenv("FIRST_PAINT_FD")) {
        if (write(std::atoi(fd), text, static_cast<std::size_t>(length)) != length)
            _exit(2);
    }
    _exit(0);
}
