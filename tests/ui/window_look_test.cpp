// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window reads the same on any desktop: highlighted values stay legible on a dark theme,
// the edges of its controls stand out on light and dark themes, the desktop's style changes
// nothing but the colours, and the focused scroll bar shows its focus.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <map>

#include "layout/layout_table.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/controls/readable_text.h"

namespace {

// A desktop with a dark theme, GNOME's Adwaita dark as Qt's GTK platform theme hands it over:
// light text on dark grey, and fields a shade darker.
QPalette darkPalette() {
    QPalette dark;
    const QColor grey(0x32, 0x32, 0x32);
    const QColor light(0xf0, 0xf0, 0xf0);
    dark.setColor(QPalette::Window, grey);
    dark.setColor(QPalette::Button, grey);
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Light, QColor(0x4b, 0x4b, 0x4b));
    dark.setColor(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    dark.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    dark.setColor(QPalette::WindowText, light);
    dark.setColor(QPalette::ButtonText, light);
    dark.setColor(QPalette::Text, light);
    dark.setColor(QPalette::HighlightedText, light);
    dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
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

// The least contrast between a control's edge and what surrounds it (WCAG 2.1, 1.4.11).
constexpr double kEdgeContrast = 3.0;

enum class Side { Left, Right, Top, Bottom };

// How a control's edge stands out on one side of its place in the picture: the strongest
// contrast of the `depth` pixels inward from that side, through its middle, against the
// background two pixels outside. A round edge is found within a few pixels of its box; an
// antialiased one is as strong as its most covered pixel.
double edgeContrast(const QImage& picture, const QRect& place, Side side, int depth) {
    const QPoint middle = place.center();
    QPoint edge, inward, outward;
    switch (side) {
        case Side::Left:
            edge = {place.left(), middle.y()}, inward = {1, 0};
            break;
        case Side::Right:
            edge = {place.right(), middle.y()}, inward = {-1, 0};
            break;
        case Side::Top:
            edge = {middle.x(), place.top()}, inward = {0, 1};
            break;
        case Side::Bottom:
            edge = {middle.x(), place.bottom()}, inward = {0, -1};
            break;
    }
    outward = -2 * inward;
    const QColor background = picture.pixelColor(edge + outward);
    double strongest = 1;
    for (int step = 0; step < depth; ++step)
        strongest = std::max(strongest,
                             contrastRatio(picture.pixelColor(edge + step * inward), background));
    return strongest;
}

// The weakest side of a control's edge.
double edgeContrast(const QImage& picture, const QRect& place, int depth,
                    std::initializer_list<Side> sides = {Side::Left, Side::Right, Side::Top,
                                                         Side::Bottom}) {
    double weakest = std::numeric_limits<double>::infinity();
    for (Side side : sides)
        weakest = std::min(weakest, edgeContrast(picture, place, side, depth));
    return weakest;
}

QRect placeInForm(const QWidget& widget, const QRect& rect, const TForm1& form) {
    return rect.translated(widget.mapTo(&form, QPoint(0, 0)));
}

QRect radioCircle(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
}

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void highlightedValuesReadOnADarkTheme_data();
    void highlightedValuesReadOnADarkTheme();
    void controlEdgesStandOut_data();
    void controlEdgesStandOut();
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

void WindowLookTest::controlEdgesStandOut_data() {
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<bool>("focused");  // the window active, the first field with the focus
    QTest::newRow("light") << QApplication::palette() << false;
    QTest::newRow("light, focused") << QApplication::palette() << true;
    QTest::newRow("dark") << darkPalette() << false;
    QTest::newRow("dark, focused") << darkPalette() << true;
}

// Fields, radio circles, the scroll bar, its thumb in its trough and the groups' frames are
// told from what surrounds them at a contrast of at least 3:1, measured in the window's pixels.
void WindowLookTest::controlEdgesStandOut() {
    QFETCH(QPalette, theme);
    QFETCH(bool, focused);
    DesktopScope desktop;
    QApplication::setPalette(theme);
    TForm1 form;
    if (focused) {
        showActive(form);
        findControl<QLineEdit>(form, "LabeledEditRobc").setFocus();
    }
    const QImage picture = form.grab().toImage();

    QStringList figures, faint;
    const auto measure = [&](const QString& what, double contrast) {
        figures << QStringLiteral("%1 %2").arg(what).arg(contrast, 0, 'f', 2);
        if (contrast < kEdgeContrast)
            faint << figures.back();
    };
    for (const char* name : {"LabeledEditRobc", "LabeledEditPnad", "EditRg"}) {
        const auto& field = findControl<QLineEdit>(form, name);
        measure(QString::fromLatin1(name),
                edgeContrast(picture, placeInForm(field, field.rect(), form), 1));
    }
    for (const QRadioButton* button : form.findChildren<QRadioButton*>()) {
        measure(button->objectName(),
                edgeContrast(picture, placeInForm(*button, radioCircle(*button), form), 4));
    }
    const auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    measure(QStringLiteral("ScrollBarWFS"),
            edgeContrast(picture, placeInForm(bar, bar.rect(), form), 1));
    // The thumb stands near its left end, by the arrow button: its right edge faces the trough.
    measure(QStringLiteral("ScrollBarWFS thumb"),
            edgeContrast(picture,
                         placeInForm(bar, scrollBarPart(bar, QStyle::SC_ScrollBarSlider), form), 2,
                         {Side::Right}));
    for (const QGroupBox* group : form.findChildren<QGroupBox*>()) {
        // The caption sits on the frame's top edge.
        measure(group->objectName(), edgeContrast(picture, placeInForm(*group, group->rect(), form),
                                                  3, {Side::Left, Side::Right, Side::Bottom}));
    }
    qInfo("%s", qPrintable(figures.join(QStringLiteral(", "))));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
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
