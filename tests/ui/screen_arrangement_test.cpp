// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a desktop of several screens, as the offscreen platform lays them out from the
// file its ctest entry names. Its frame stands where the desktop's centre puts it, from the
// primary screen's origin, wherever it then lies wholly on one screen; elsewhere it is moved
// onto one screen. FERROWID_PLACEMENT says which of the two the arrangement calls for.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"

namespace {

// The frame of that size centred on the whole desktop, measured from the primary screen's
// origin, never above or left of that origin.
QRect CentredOnTheDesktop(const QSize& frame) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary->geometry().topLeft();
    const QSize desktop = primary->virtualGeometry().size();
    return {origin + QPoint(std::max(0, (desktop.width() - frame.width()) / 2),
                            std::max(0, (desktop.height() - frame.height()) / 2)),
            frame};
}

bool LiesOnOneScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::ranges::any_of(screens, [&](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

// Within a pixel each way: a frame of odd size has no whole-pixel centre.
bool AlmostAt(const QRect& seen, const QRect& expected) {
    return (seen.topLeft() - expected.topLeft()).manhattanLength() <= 2;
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
    const QByteArray expected = qgetenv("FERROWID_PLACEMENT");
    QVERIFY2(expected == "centred" || expected == "moved", "FERROWID_PLACEMENT is not set");
    QVERIFY2(QGuiApplication::screens().size() > 1, "the platform shows one screen only");

    TForm1 form;
    showActive(form);
    const QRect centred = CentredOnTheDesktop(form.frameGeometry().size());
    if (expected == "centred") {
        QVERIFY2(LiesOnOneScreen(centred), qPrintable(Describe(centred)));
        QTRY_VERIFY2(AlmostAt(form.frameGeometry(), centred),
                     qPrintable(Describe(form.frameGeometry())));
    } else {
        // The arrangement is one where the desktop's centre leaves the frame across a seam or
        // partly off the screens.
        QVERIFY2(!LiesOnOneScreen(centred), qPrintable(Describe(centred)));
        QTRY_VERIFY2(LiesOnOneScreen(form.frameGeometry()),
                     qPrintable(Describe(form.frameGeometry())));
    }
    QVERIFY2(LiesOnOneScreen(form.frameGeometry()), qPrintable(Describe(form.frameGeometry())));
}

QTEST_MAIN(ScreenArrangementTest)
#include "screen_arrangement_test.moc"
