// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field whose caret blinks over a text of any length without QLineEdit laying it out again:
// what the window shows at each blink is what QLineEdit itself paints in that phase, and any
// change is painted anew.

#include <QApplication>
#include <QBackingStore>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/blink_replay_edit.h"

enum class Change { DigitTyped, Home, AllSelected, TextColour, Disabled, FocusAway, Wider };
Q_DECLARE_METATYPE(Change)

namespace {

// Counts QLineEdit's own paintings: each draws the field's panel once.
class PanelCounter : public QProxyStyle {
  public:
    PanelCounter() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int panels = 0;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit)
            ++const_cast<PanelCounter*>(this)->panels;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

constexpr int kFlashMilliseconds = 500;
const QString kLongNumber = QString(100000, u'0') + QStringLiteral("50");

// A window with the field and a button to take the focus away.
struct Window {
    QWidget window;
    PanelCounter style;
    BlinkReplayEdit field{&window};
    QLineEdit other{&window};
    PaintCounter painted;

    explicit Window(const QString& text) {
        field.setStyle(&style);
        field.setMaxLength(std::numeric_limits<int>::max());
        field.setGeometry(10, 10, 150, 24);
        other.setGeometry(10, 50, 150, 24);
        field.setText(text);
        field.installEventFilter(&painted);
        window.resize(200, 100);
    }

    bool showWithTheFocusInTheField() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field.setFocus();
        return field.hasFocus();
    }

    // The field as the window's image holds it.
    QImage shown() const {
        const auto* image = static_cast<const QImage*>(window.backingStore()->paintDevice());
        const qreal ratio = image->devicePixelRatio();
        const QRect area(field.pos() * ratio, field.size() * ratio);
        return image->copy(area);
    }

    bool waitForBlink() {
        const int before = painted.paints;
        return QTest::qWaitFor([&] { return painted.paints > before; }, 2000);
    }

    // What QLineEdit paints now, the caret in the phase it is in, against what is shown.
    void compareWithAFreshPainting() {
        const QImage before = shown();
        field.repaint();
        QCOMPARE(before, shown());
    }
};

}  // namespace

class BlinkReplayTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        prepareApplication();
        // Quick blinks, to keep the test short.
        QGuiApplication::styleHints()->setCursorFlashTime(kFlashMilliseconds);
    }
    void blinksShowQLineEditsOwnPictures_data();
    void blinksShowQLineEditsOwnPictures();
    void keysShowTheCaretAsQLineEditDoes_data();
    void keysShowTheCaretAsQLineEditDoes();
    void changesArePaintedAnew_data();
    void changesArePaintedAnew();
};

void BlinkReplayTest::blinksShowQLineEditsOwnPictures_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caretAtStart");
    QTest::newRow("short") << QStringLiteral("50") << false;
    QTest::newRow("100 kB, scrolled to the end") << kLongNumber << false;
    QTest::newRow("100 kB, at the start") << kLongNumber << true;
}

void BlinkReplayTest::blinksShowQLineEditsOwnPictures() {
    QFETCH(QString, text);
    QFETCH(bool, caretAtStart);
    Window w(text);
    QVERIFY(w.showWithTheFocusInTheField());
    if (caretAtStart)
        w.field.home(false);
    else
        w.field.end(false);
    // Both phases once, as QLineEdit paints them.
    QVERIFY(w.waitForBlink());
    QVERIFY(w.waitForBlink());

    const int panels = w.style.panels;
    QImage previous = w.shown();
    for (int blink = 0; blink < 4; ++blink) {
        const int before = w.style.panels;
        QVERIFY(w.waitForBlink());
        QCOMPARE(w.style.panels, before);
        QVERIFY2(w.shown() != previous, "the caret did not blink");
        previous = w.shown();
        w.compareWithAFreshPainting();
    }
    // Only the fresh paintings above were QLineEdit's.
    QCOMPARE(w.style.panels, panels + 4);
}

void BlinkReplayTest::keysShowTheCaretAsQLineEditDoes_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("blinkBeforeRelease");
    QTest::newRow("a digit") << Qt::Key_5 << false;
    QTest::newRow("a digit held through a blink") << Qt::Key_5 << true;
    QTest::newRow("Shift, which the field ignores") << Qt::Key_Shift << false;
    QTest::newRow("End, where the caret is") << Qt::Key_End << true;
}

// QLineEdit shows the caret when a key goes down and again when it comes up; the release
// changes nothing else, and is shown without QLineEdit's painting.
void BlinkReplayTest::keysShowTheCaretAsQLineEditDoes() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, blinkBeforeRelease);
    Window w(kLongNumber);
    QVERIFY(w.showWithTheFocusInTheField());
    w.field.end(false);
    QVERIFY(w.waitForBlink());
    QVERIFY(w.waitForBlink());

    QTest::keyPress(&w.field, key);
    QCoreApplication::processEvents();
    w.compareWithAFreshPainting();
    if (blinkBeforeRelease) {
        QVERIFY(w.waitForBlink());
        w.compareWithAFreshPainting();
    }
    const int panels = w.style.panels;
    QTest::keyRelease(&w.field, key);
    QCoreApplication::processEvents();
    QCOMPARE(w.style.panels, panels);
    w.compareWithAFreshPainting();
    QVERIFY(w.waitForBlink());
    w.compareWithAFreshPainting();
}

void BlinkReplayTest::changesArePaintedAnew_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("a digit typed") << Change::DigitTyped;
    QTest::newRow("Home") << Change::Home;
    QTest::newRow("all selected") << Change::AllSelected;
    QTest::newRow("another text colour") << Change::TextColour;
    QTest::newRow("disabled") << Change::Disabled;
    QTest::newRow("focus moved away") << Change::FocusAway;
    QTest::newRow("wider") << Change::Wider;
}

void BlinkReplayTest::changesArePaintedAnew() {
    QFETCH(Change, change);
    Window w(kLongNumber);
    QVERIFY(w.showWithTheFocusInTheField());
    w.field.end(false);
    QVERIFY(w.waitForBlink());
    QVERIFY(w.waitForBlink());
    const QImage before = w.shown();

    switch (change) {
        case Change::DigitTyped:
            QTest::keyClick(&w.field, Qt::Key_5);
            break;
        case Change::Home:
            QTest::keyClick(&w.field, Qt::Key_Home);
            break;
        case Change::AllSelected:
            w.field.selectAll();
            break;
        case Change::TextColour: {
            QPalette colours = w.field.palette();
            colours.setColor(QPalette::Text, Qt::red);
            w.field.setPalette(colours);
            break;
        }
        case Change::Disabled:
            w.field.setEnabled(false);
            break;
        case Change::FocusAway:
            w.other.setFocus();
            break;
        case Change::Wider:
            w.field.resize(170, 24);
            break;
    }
    // Through two blinks, where the caret still blinks.
    QTest::qWait(kFlashMilliseconds + 100);
    QVERIFY(w.shown() != before);
    w.compareWithAFreshPainting();
}

QTEST_MAIN(BlinkReplayTest)
#include "blink_replay_test.moc"
