#include <benchmark/benchmark.h>

#include "calc/number_text.h"
#include "calc/recalculation_pass.h"

namespace {

// A window that keeps nothing: the pass's own cost.
class NullView : public RecalculationView {
  public:
    std::string inputText(InputText input) const override {
        return input == InputText::Pnad ? "100" : "50";
    }
    int wfsTenths() const override { return position; }
    std::optional<RgChoice> rgChoice() const override { return RgChoice::EqualsRobc; }
    void showValue(ShownValue, const std::string& text) override {
        benchmark::DoNotOptimize(text.data());
    }
    void showOverload(ShownValue, Overload overload) override {
        benchmark::DoNotOptimize(overload);
    }
    void showInformation(const std::string&) override {}
    int position = 11;
};

void BM_RecalculationPass(benchmark::State& state) {
    TDaneTlumika design;
    NullView view;
    for (auto _ : state) {
        view.position = view.position == 100 ? 11 : view.position + 1;
        recalculateDesign(design, view, '.');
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
