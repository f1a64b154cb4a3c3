// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "calc/number_text.h"
#include "calc/recalculation_pass.h"
#include "tests/calc/fake_view.h"

namespace {

// The pass over the tests' window double, whose record of each pass is emptied before the next.
void BM_RecalculationPass(benchmark::State& state) {
    TDaneTlumika design;
    FakeView view;
    for (auto _ : state) {
        view.tenths = view.tenths == 100 ? 11 : view.tenths + 1;
        view.events.clear();
        view.inputsRead.clear();
        recalculateDesign(design, view, '.');
        benchmark::DoNotOptimize(view.shown);
    }
}
BENCHMARK(BM_RecalculationPass);

void BM_NumberToText(benchmark::State& state) {
    double value = 77.91234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberToText(value, 4, '.'));
        value += 0.001;
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
    const std::string text = "1234,5678";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber(text, ','));
}
BENCHMARK(BM_TextToNumber);

}  // namespace

BENCHMARK_MAIN();
