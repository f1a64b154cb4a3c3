// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests inside a QApplication on the offscreen platform, so that they need no display.
// On Windows they take Windows' own platform, whose fonts are the system's: the offscreen one
// there knows none, and the schematic's labels for scaled screens are set in a system font.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
#if defined(_WIN32)
    qputenv("QT_QPA_PLATFORM", "windows");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
