// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a Qt Widgets program with one empty window of
// the program's outer size, built with the same compiler, flags and Qt.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(546, 583);
    window.show();
    return QApplication::exec();
}
