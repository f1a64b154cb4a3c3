#include <benchmark/benchmark.h>

#include "decimal_separator.h"
#include "number_text.h"
#include "recalculation_pass.h"

namespace {

// A window that keeps nothing: the pass's own cost.
class NullView : public RecalculationView {
  public:
    std::string FieldText(InputField field) const override {
        return field == InputField::LabeledEditPnad ? "100" : "50";
    }
    int ScrollPosition() const override { return position; }
    int SelectedRgItem() const override { return kRgEqualsRobc; }
    void SetCaption(ResultLabel, const std::string& caption) override {
        benchmark::DoNotOptimize(caption.data());
    }
    void SetLabelColour(ResultLabel, Highlight colour) override {
        benchmark::DoNotOptimize(colour);
    }
    void ShowInformation(const std::string&) override {}
    int position = 11;
};

void BM_RecalculationPass(benchmark::State& state) {
    TDaneTlumika design;
    NullView view;
    for (auto _ : state) {
        view.position = view.position == 100 ? 11 : view.position + 1;
        RecalculateDesign(design, view);
    }
}
BENCHMARK(BM_RecalculationPass);

void BM_NumberToText(benchmark::State& state) {
    double value = 77.91234;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberToText(value, 4));
        value += 0.001;
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
    LocaleDecimalSep = ',';
    const std::string text = "1234,5678";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextToNumber(text));
}
BENCHMARK(BM_TextToNumber);

}  // namespace

BENCHMARK_MAIN();
