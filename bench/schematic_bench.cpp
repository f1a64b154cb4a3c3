// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the schematic's first paint spends on decoding: the whole JPEG through libjpeg into the
// image the box then draws (the first paint must stay under 2 ms).
#include <benchmark/benchmark.h>

#include "resources/pictures.h"
#include "schematic/schematic_picture.h"

namespace {

void decodeSchematic(benchmark::State& state) {
    const QByteArray jpeg = schematicJpeg();
    const int displayDepth = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodePicture(jpeg, displayDepth));
}
BENCHMARK(decodeSchematic)
    ->ArgName("display_depth")
    ->Arg(24)
    ->Arg(8)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
