// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window reads the same on any desktop: highlighted values stay legible on a dark theme,
// the desktop's style changes nothing but the colours, and the focused scroll bar shows its
// focus.

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <map>

#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/layout_table.h"

namespace {

// A desktop with a dark theme: light text on dark grey.
QPalette darkPalette() {
    QPalette dark;
    const QColor grey(53, 53, 53);
    const QColor light(238, 238, 236);
    dark.setColor(QPalette::Window, grey);
    dark.setColor(QPalette::Button, grey);
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    return dark;
}

// Restores the application's palette and style when a test has changed them.
class DesktopScope {
  public:
    DesktopScope() : palette_(QApplication::palette()), style_(QApplication::style()->name()) {}
    ~DesktopScope() {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
    }

  private:
    QPalette palette_;
    QString style_;
};

// The colour that covers most of the rectangle.
QRgb commonestColour(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void highlightedValuesReadOnADarkTheme_data();
    void highlightedValuesReadOnADarkTheme();
    void desktopStyleChangesNothing_data();
    void desktopStyleChangesNothing();
    void focusedScrollBarShowsItsFocus();
    void plainValuesTakeTheirGroupsBackground_data();
    void plainValuesTakeTheirGroupsBackground();
};

void WindowLookTest::highlightedValuesReadOnADarkTheme_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("colours");
    // With Rwewn = Robc: Uwe_przep and Iwe_przet yellow at WFS 2.0, red at 5.0.
    QTest::newRow("yellow") << 20 << "YY--";
    QTest::newRow("red") << 50 << "RR--";
}

void WindowLookTest::highlightedValuesReadOnADarkTheme() {
    QFETCH(int, position);
    QFETCH(QString, colours);
    DesktopScope desktop;
    const QPalette dark = darkPalette();
    QApplication::setPalette(dark);
    TForm1 form;
    form.show();
    findControl<QScrollBar>(form, "ScrollBarWFS").setValue(position);
    QCOMPARE(resultColours(form), colours);

    for (const QLabel* label : form.centralWidget()->findChildren<QLabel*>()) {
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor background = label->palette().color(label->backgroundRole());
        // The theme's light text on its own grey; black on pure yellow and on pure red, where
        // the light text would hardly show.
        const QColor expected = background == dark.color(QPalette::Button)
                                    ? dark.color(QPalette::WindowText)
                                    : QColor(Qt::black);
        QVERIFY2(text == expected,
                 qPrintable(QStringLiteral("%1: %2 on %3")
                                .arg(label->objectName(), text.name(), background.name())));
    }
    // Back to nominal, a value takes the theme's text again.
    findControl<QScrollBar>(form, "ScrollBarWFS").setValue(11);
    const QLabel& value = findControl<QLabel>(form, "LabelUweprzep");
    QCOMPARE(value.palette().color(value.foregroundRole()), dark.color(QPalette::WindowText));
}

void WindowLookTest::desktopStyleChangesNothing_data() {
    QTest::addColumn<QString>("style");
    for (const QString& style : QStyleFactory::keys()) {
        if (style.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) != 0)
            QTest::newRow(qPrintable(style)) << style;
    }
}

// Whatever style the desktop imposes, the window is drawn as it was laid out, in the
// desktop's colours.
void WindowLookTest::desktopStyleChangesNothing() {
    QFETCH(QString, style);
    DesktopScope desktop;
    QApplication::setPalette(darkPalette());
    auto look = [] {
        TForm1 form;
        return form.grab().toImage();
    };
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QImage laidOut = look();
    QApplication::setStyle(style);
    const QImage imposed = look();
    QVERIFY(laidOut == imposed);
    TForm1 form;
    QCOMPARE(form.palette().color(QPalette::WindowText), darkPalette().color(QPalette::WindowText));
}

void WindowLookTest::focusedScrollBarShowsItsFocus() {
    TForm1 form;
    showActive(form);
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    QVERIFY(bar.hasFocus());
    const QImage focused = bar.grab().toImage();
    findControl<QLineEdit>(form, "LabeledEditRobc").setFocus();
    QVERIFY(!bar.hasFocus());
    QVERIFY(bar.grab().toImage() != focused);
}

void WindowLookTest::plainValuesTakeTheirGroupsBackground_data() {
    QTest::addColumn<QList<int>>("positions");  // of the WFS scroll bar, in turn
    QTest::newRow("as opened") << QList<int>{};
    // With Rwewn = Robc two values are red at WFS 5.0, and plain again at 1.1.
    QTest::newRow("after a highlight") << QList<int>{50, 11};
}

// A value with no highlight is drawn on the same colour as the group around it: the pixel just
// right of the value, inside the group's frame, is the colour of most of the value's pixels.
void WindowLookTest::plainValuesTakeTheirGroupsBackground() {
    QFETCH(QList<int>, positions);
    TForm1 form;
    form.show();
    for (int position : positions)
        findControl<QScrollBar>(form, "ScrollBarWFS").setValue(position);
    QCOMPARE(resultColours(form), QStringLiteral("----"));
    const QImage picture = form.grab().toImage();
    for (const char* name : kValueLabelNames) {
        const QLabel& value = findControl<QLabel>(form, name);
        const QRect area(value.mapTo(&form, QPoint(0, 0)), value.size());
        const QRgb group = picture.pixel(area.right() + 1, area.center().y());
        const QRgb label = commonestColour(picture, area);
        QVERIFY2(label == group,
                 qPrintable(QStringLiteral("%1: %2 on %3")
                                .arg(name, QColor(label).name(), QColor(group).name())));
    }
}

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
