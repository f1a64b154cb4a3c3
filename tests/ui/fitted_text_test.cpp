// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A caption in a room: drawn as it is at the widest stretch that fits, and only where none
// does, cut with an ellipsis, its digits never rounded a second time.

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
    void widestStretchThatFits_data();
    void widestStretchThatFits();
    void cutValueHintsItsWholeText();
};

void FittedTextTest::widestStretchThatFits_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    const int narrowest = kNarrowestStretch;
    QTest::newRow("fits as it is") << "1.558E-300" << 100 << "1.558E-300";
    QTest::newRow("fits narrowed")
        << "1.558E-300" << widthAt("1.558E-300", narrowest) << "1.558E-300";
    // Cut: the most of the beginning that fits with "…", never a rounded figure.
    QTest::newRow("one pixel short of the narrowest")
        << "1.558E-300" << widthAt("1.558E-300", narrowest) - 1 << "1.558E-3…";
    QTest::newRow("a long figure in a small room")
        << "0.0004472" << widthAt("0.00…", narrowest) << "0.00…";
    QTest::newRow("a caption is cut") << "Robc [ohm]" << widthAt("Rob…", narrowest) << "Rob…";
}

// A text that fits is drawn at the widest stretch that does; one that fits none is the most of
// its beginning that fits at the narrowest stretch, with an ellipsis.
void FittedTextTest::widestStretchThatFits() {
    QFETCH(QString, caption);
    QFETCH(int, room);
    QFETCH(QString, shown);
    const FittedText fitted = fittedText(caption, valueFont(), room);
    QCOMPARE(fitted.text, shown);
    QVERIFY(fitted.stretch >= kNarrowestStretch && fitted.stretch <= 93);
    QVERIFY(widthAt(fitted.text, fitted.stretch) <= room);
    if (fitted.stretch < 93 && fitted.text == caption)
        QVERIFY(widthAt(fitted.text, fitted.stretch + 1) > room);
}

// What is cut is never out of the reader's reach: the hint holds the whole figure, and goes
// again with a figure that fits.
void FittedTextTest::cutValueHintsItsWholeText() {
    QWidget group;
    group.setFont(valueFont());
    group.resize(112 + widthAt("1.558E-300", kNarrowestStretch) - 1 + 2, 30);
    AutoSizeLabel label(&group);
    label.move(112, 10);
    label.setCaption(QStringLiteral("1.558E-300"));
    QVERIFY2(label.text().endsWith(u'…'), qPrintable(label.text()));
    QCOMPARE(label.toolTip(), QStringLiteral("1.558E-300"));
    QVERIFY(label.geometry().right() < group.width() - 2);
    label.setCaption(QStringLiteral("1.5"));
    QCOMPARE(label.text(), QStringLiteral("1.5"));
    QCOMPARE(label.toolTip(), QString());
}

QTEST_MAIN(FittedTextTest)
#include "fitted_text_test.moc"
