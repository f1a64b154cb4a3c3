// One full recalculation pass driven through the window: a key typed into LabeledEditRobc.
// When the key returns, all fifteen captions and four colours have been set.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Unit1.h"
#include "decimal_separator.h"
#include "floating_point.h"

namespace {

void KeyIntoRobc(benchmark::State& state) {
    TForm1 form;
    form.show();
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("LabeledEditRobc"));
    const auto* r1 = form.findChild<QLabel*>(QStringLiteral("LabelR1R3"));
    field->setFocus();
    field->end(false);
    // "50" and "505" in turn: every key changes the text, and so runs one pass.
    bool typeDigit = true;
    for (auto _ : state) {
        QTest::keyClick(field, typeDigit ? Qt::Key_5 : Qt::Key_Backspace);
        typeDigit = !typeDigit;
    }
    if (r1->text() != QStringLiteral("77.91") && r1->text() != QStringLiteral("786.9")) {
        state.SkipWithError("the window did not recalculate");
    }
}
BENCHMARK(KeyIntoRobc)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    InitFloatingPoint();
    LoadDecimalSeparator();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
