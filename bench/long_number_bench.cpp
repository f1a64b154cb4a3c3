// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field holding a valid number of state.range(0) characters ("50" behind leading zeros):
// a key typed into it as the window handles it, the recalculation and the repaint included;
// and the shown window idling with the cursor in that field, as the CPU time the process takes
// per second of wall time. The caret blinks in a short number and stays steady in a long one.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/ui/box_catcher.h"
#include "ui/Unit1.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return false;
    }

  private:
    int paints_ = 0;
};

// The window shown and active, with the cursor at the end of Robc holding "0…050".
class WindowWithLongNumber {
  public:
    explicit WindowWithLongNumber(benchmark::State& state)
        : field_(*form_.findChild<QLineEdit*>(QStringLiteral("LabeledEditRobc"))),
          r1_(*form_.findChild<QLabel*>(QStringLiteral("LabelR1R3"))) {
        field_.setText(QString(state.range(0) - 2, u'0') + QStringLiteral("50"));
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            state.SkipWithError("the window did not become active");
        field_.setFocus();
        field_.end(false);
        settle();
    }

    QLineEdit& field() { return field_; }
    const QLabel& r1() const { return r1_; }

    // Runs the event loop as the idle program does, for the given time.
    static void idle(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Long enough for the caret to have blinked off and on again.
    static void settle() { idle(1200); }

  private:
    TForm1 form_;
    QLineEdit& field_;
    const QLabel& r1_;
};

void KeyIntoALongNumber(benchmark::State& state) {
    WindowWithLongNumber window(state);
    QLineEdit& field = window.field();
    const PaintCounter painted(field);
    // A box would mean the text was not read as a number; it is closed rather than waited on.
    const BoxCatcher closer;
    // "…050" and "…0505" in turn: every key changes the number, and so runs one pass.
    bool typeDigit = true;
    for (auto _ : state) {
        // A typist's key comes up well after the window has painted its going down, and its
        // release has the field paint again.
        const Qt::Key key = typeDigit ? Qt::Key_5 : Qt::Key_Backspace;
        QTest::keyPress(&field, key);
        QCoreApplication::processEvents();
        QTest::keyRelease(&field, key);
        QCoreApplication::processEvents();
        typeDigit = !typeDigit;
    }
    if (!closer.boxes().isEmpty())
        state.SkipWithError("the text was not read as a number");
    if (painted.paints() < 2 * state.iterations())
        state.SkipWithError("not two repaints per key");
    const QString r1 = window.r1().text();
    if (r1 != QStringLiteral("77.91") && r1 != QStringLiteral("786.9"))
        state.SkipWithError("the window did not recalculate");
}
BENCHMARK(KeyIntoALongNumber)->Arg(2)->Arg(100000)->Unit(benchmark::kMillisecond);

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void IdleWithTheCursorInALongNumber(benchmark::State& state) {
    constexpr int kIdleMilliseconds = 4000;
    WindowWithLongNumber window(state);
    const PaintCounter painted(window.field());
    double processor = 0;
    double wall = 0;
    for (auto _ : state) {
        const double processorBefore = processorSeconds();
        QElapsedTimer clock;
        clock.start();
        WindowWithLongNumber::idle(kIdleMilliseconds);
        wall += clock.nsecsElapsed() / 1e9;
        processor += processorSeconds() - processorBefore;
    }
    // A short number's caret blinks: without the blink's paints the figure would mean nothing.
    if (state.range(0) < 100 && painted.paints() < wall)
        state.SkipWithError("the cursor did not blink");
    state.counters["cpu_percent"] = 100 * processor / wall;
    state.counters["paints_per_s"] = painted.paints() / wall;
}
BENCHMARK(IdleWithTheCursorInALongNumber)
    ->Arg(2)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
