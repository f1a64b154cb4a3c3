// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One full recalculation pass driven through the window: a key typed into LabeledEditRobc.
// When the key returns, all fifteen captions and four colours have been set. And a key typed
// into a field holding a short or a pasted 100 kB text that is not a number.

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/box_catcher.h"
#include "ui/Unit1.h"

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

// A key typed into a field holding a text that is not a number, of state.range(0) characters:
// the pass, its error box and the box's closing.
void KeyIntoANonNumber(benchmark::State& state) {
    TForm1 form;
    form.show();
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("LabeledEditPnad"));
    {
        const QSignalBlocker quiet(field);
        field->setText(QStringLiteral("x").repeated(state.range(0)));
    }
    field->setFocus();
    field->end(false);
    // Each box is closed with Enter as soon as it is up.
    const BoxCatcher closer;
    bool typeDigit = true;
    for (auto _ : state) {
        QTest::keyClick(field, typeDigit ? Qt::Key_5 : Qt::Key_Backspace);
        typeDigit = !typeDigit;
    }
    if (closer.boxes().size() != static_cast<qsizetype>(state.iterations()))
        state.SkipWithError("not one box per key");
}
BENCHMARK(KeyIntoANonNumber)->Arg(1)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same key into a bare field holding the same text, with nothing bound to it: what Qt's
// own relayout of a long text costs, the floor under the figure above.
void KeyIntoABareField(benchmark::State& state) {
    QLineEdit field;
    field.setMaxLength(1 << 30);
    field.show();
    field.setText(QStringLiteral("x").repeated(state.range(0)));
    field.setFocus();
    field.end(false);
    bool typeDigit = true;
    for (auto _ : state) {
        QTest::keyClick(&field, typeDigit ? Qt::Key_5 : Qt::Key_Backspace);
        typeDigit = !typeDigit;
    }
}
BENCHMARK(KeyIntoABareField)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
