// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A number that fits its room in no stretch of the font: the same digits in the exponent form,
// else fewer digits, rounded and marked; a text that is no number is cut with an ellipsis.

#include "ui/controls/fitted_text.h"

#include <QFontMetrics>
#include <QTest>

#include "ui/controls/auto_size_label.h"

namespace {

QFont valueFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    font.setStretch(93);
    return font;
}

int widthAt(const QString& text, int stretch) {
    QFont font = valueFont();
    font.setStretch(stretch);
    return QFontMetrics(font).size(Qt::TextSingleLine, text).width();
}

}  // namespace

class FittedTextTest : public QObject {
    Q_OBJECT

  private slots:
    void roundedHalfUpFromItsDigits_data();
    void roundedHalfUpFromItsDigits();
    void narrowestFirstThenFewerDigits_data();
    void narrowestFirstThenFewerDigits();
    void roundedValueHintsItsWholeText();
};

void FittedTextTest::roundedHalfUpFromItsDigits_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("exponentForm");
    QTest::addColumn<QString>("written");
    QTest::newRow("down") << "1.554E-300" << 3 << true << "1.55E-300";
    QTest::newRow("half up") << "1.555E-300" << 3 << true << "1.56E-300";
    QTest::newRow("carry into a new decade") << "9.999E-5" << 3 << true << "1E-4";
    QTest::newRow("carry through a separator") << "999.9" << 3 << false << "1000";
    QTest::newRow("smallest double") << "9.881E-324" << 1 << true << "1E-323";
    QTest::newRow("negative, away from zero") << "-2.5E10" << 1 << true << "-3E10";
    QTest::newRow("comma as separator") << "0,0004472" << 2 << false << "0,00045";
    QTest::newRow("same digits, exponent form") << "0,0004472" << 4 << true << "4,472E-4";
    QTest::newRow("exponent form of a whole number") << "1234" << 1 << true << "1E3";
    QTest::newRow("fixed form of an exponent") << "1.5E-3" << 2 << false << "0.0015";
    QTest::newRow("no separator to write one") << "1234" << 2 << true << "";
    QTest::newRow("zero") << "0" << 1 << false << "";
    QTest::newRow("infinity") << "INF" << 2 << false << "";
    QTest::newRow("a caption") << "Robc [ohm]" << 2 << false << "";
}

void FittedTextTest::roundedHalfUpFromItsDigits() {
    QFETCH(QString, number);
    QFETCH(int, digits);
    QFETCH(bool, exponentForm);
    QFETCH(QString, written);
    QCOMPARE(numberWithDigits(number, digits, exponentForm), written);
}

void FittedTextTest::narrowestFirstThenFewerDigits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    const int narrowest = kNarrowestStretch;
    QTest::newRow("fits as it is") << "1.558E-300" << 100 << "1.558E-300";
    QTest::newRow("fits narrowed")
        << "1.558E-300" << widthAt("1.558E-300", narrowest) << "1.558E-300";
    QTest::newRow("exponent form, same digits")
        << "0.0004472" << widthAt("4.472E-4", narrowest) << "4.472E-4";
    // The mark takes the room of a digit: three digits and the mark are no narrower than four.
    QTest::newRow("two digits") << "1.558E-300" << widthAt("≈1.6E-300", narrowest) << "≈1.6E-300";
    QTest::newRow("one digit after a carry")
        << "9.999E-5" << widthAt("≈1E-4", narrowest) << "≈1E-4";
    QTest::newRow("a caption is cut") << "Robc [ohm]" << 20 << "…";
}

// Each case's room is what its expected text takes at the narrowest stretch, so every wider
// form is out of reach; a text that fits is drawn at the widest stretch that does.
void FittedTextTest::narrowestFirstThenFewerDigits() {
    QFETCH(QString, caption);
    QFETCH(int, room);
    QFETCH(QString, shown);
    const FittedText fitted = fittedText(caption, valueFont(), room);
    if (shown.endsWith(QStringLiteral("…"))) {
        QVERIFY2(fitted.text.endsWith(shown), qPrintable(fitted.text));
    } else {
        QCOMPARE(fitted.text, shown);
    }
    QVERIFY(fitted.stretch >= kNarrowestStretch && fitted.stretch <= 93);
    QVERIFY(widthAt(fitted.text, fitted.stretch) <= room);
    if (fitted.stretch < 93)
        QVERIFY(widthAt(fitted.text, fitted.stretch + 1) > room);
}

// Digits that go are never out of the reader's reach: the hint holds the whole figure, and
// goes again with a figure that fits.
void FittedTextTest::roundedValueHintsItsWholeText() {
    QWidget group;
    group.setFont(valueFont());
    group.resize(112 + widthAt("≈1.6E-300", kNarrowestStretch) + 2, 30);
    AutoSizeLabel label(&group);
    label.move(112, 10);
    label.setCaption(QStringLiteral("1.558E-300"));
    QCOMPARE(label.text(), QStringLiteral("≈1.6E-300"));
    QCOMPARE(label.toolTip(), QStringLiteral("1.558E-300"));
    QVERIFY(label.geometry().right() < group.width() - 2);
    label.setCaption(QStringLiteral("1.5"));
    QCOMPARE(label.text(), QStringLiteral("1.5"));
    QCOMPARE(label.toolTip(), QString());
}

QTEST_MAIN(FittedTextTest)
#include "fitted_text_test.moc"
