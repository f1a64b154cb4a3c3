// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a desktop of several screens, as the offscreen platform lays them out from the
// file its ctest entry names: FERROWID_FRAME_CENTRE says where the centre of the window's frame
// lands ("x y"), or "none" where no screen is connected; FERROWID_TEXT_SCALE how much larger
// than on an unscaled desktop its text is drawn, for the screen it opens on.

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "platform/first_showing.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/window_fonts.h"

namespace {

bool LiesOnOneScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens, [&](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

// Within a pixel each way: a frame of odd size has no whole-pixel centre.
bool AlmostAt(const QPoint& seen, const QPoint& expected) {
    return (seen - expected).manhattanLength() <= 2;
}

QString Describe(const QRect& frame) {
    QStringList screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens << QStringLiteral("%1,%2 %3x%4")
                       .arg(area.x())
                       .arg(area.y())
                       .arg(area.width())
                       .arg(area.height());
    }
    return QStringLiteral("frame at %1,%2 (%3x%4) on screens %5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(screens.join(QStringLiteral("; ")));
}

}  // namespace

class ScreenArrangementTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }
    void windowStandsOnTheScreens();
};

void ScreenArrangementTest::windowStandsOnTheScreens() {
    const QByteArray centre = qgetenv("FERROWID_FRAME_CENTRE");
    QVERIFY2(!centre.isEmpty(), "FERROWID_FRAME_CENTRE is not set");
    const double textScale =
        qEnvironmentVariable("FERROWID_TEXT_SCALE", QStringLiteral("1")).toDouble();

    TForm1 form;
    showOnceAScreenIsConnected(form);
    // The window is built and calculated whatever the screens: the default design's R1.
    QVERIFY(findControl<QLabel>(form, "LabelR1R3").text().endsWith(QStringLiteral("77.91")));
    QCOMPARE(form.font().pixelSize(), qRound(windowFont(96).pixelSize() * textScale));
    if (centre == "none") {
        // Qt cannot make a window without a screen: it waits for one.
        QVERIFY(QGuiApplication::screens().isEmpty());
        QVERIFY(!form.isVisible());
        return;
    }
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QList<QByteArray> xy = centre.split(' ');
    QCOMPARE(xy.size(), 2);
    const QPoint expected(xy[0].toInt(), xy[1].toInt());
    QTRY_VERIFY2(AlmostAt(form.frameGeometry().center(), expected),
                 qPrintable(Describe(form.frameGeometry())));
    QVERIFY2(LiesOnOneScreen(form.frameGeometry()), qPrintable(Describe(form.frameGeometry())));
}

QTEST_MAIN(ScreenArrangementTest)
#include "screen_arrangement_test.moc"
