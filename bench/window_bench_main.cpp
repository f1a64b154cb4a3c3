// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that drive the window: headless unless a platform is asked for, in
// the C locale, with the program's floating-point settings, its window font and its accessibility
// factories.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "calc/floating_point.h"
#include "resources/carried_font.h"
#include "ui/accessible_roles.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    InitFloatingPoint();
    QApplication application(argc, argv);
    addCarriedFont();
    installAccessibleInterfaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
