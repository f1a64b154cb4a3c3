// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture of the window, as the program opens it, to the PNG file its argument names:
// the same window under two font set-ups gives the same file.

#include <QApplication>
#include <cstdio>

#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_grab OUT.png\n");
        return 2;
    }
    QApplication application(argc, argv);
    prepareApplication();
    TForm1 form;
    form.show();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
