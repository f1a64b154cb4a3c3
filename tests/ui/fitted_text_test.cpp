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
    QTest::addColumn<bool>("cut");
    const int narrowest = kNarrowestStretch;
    QTest::newRow("fits as it is") << "1.558E-300" << 100 << false;
    QTest::newRow("fits narrowed") << "1.558E-300" << widthAt("1.558E-300", narrowest) << false;
    QTest::newRow("one pixel short of the narrowest")
        << "1.558E-300" << widthAt("1.558E-300", narrowest) - 1 << true;
    QTest::newRow("a long figure in a small room")
        << "0.0004472" << widthAt("0.00…", narrowest) << true;
    QTest::newRow("a caption") << "Robc [ohm]" << widthAt("Rob…", narrowest) << true;
}

// A text that fits is drawn whole at the widest stretch that does; one that fits none is cut at
// the narrowest stretch: a beginning of it and "…", never a rounded figure, inside the room.
void FittedTextTest::widestStretchThatFits() {
    QFETCH(QString, caption);
    QFETCH(int, room);
    QFETCH(bool, cut);
    const FittedText fitted = fittedText(caption, valueFont(), room);
    QVERIFY(widthAt(fitted.text, fitted.stretch) <= room);
    if (!cut) {
        QCOMPARE(fitted.text, caption);
        QVERIFY(fitted.stretch >= kNarrowestStretch && fitted.stretch <= 93);
        if (fitted.stretch < 93)
            QVERIFY(widthAt(fitted.text, fitted.stretch + 1) > room);
        return;
    }
    QCOMPARE(fitted.stretch, kNarrowestStretch);
    QVERIFY2(fitted.text.endsWith(u'…'), qPrintable(fitted.text));
    const QString kept = fitted.text.chopped(1);
    QVERIFY2(!kept.isEmpty() && caption.startsWith(kept), qPrintable(fitted.text));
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
