// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a frame goes on a desktop of several screens: where it was wanted if it lies wholly on
// one screen, else centred on the screen that holds its centre (or the primary).

#include "platform/frame_placement.h"

#include <QTest>

namespace {

ScreenArea Screen(const QRect& geometry) { return {geometry, geometry}; }

}  // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void framePlaced_data();
    void framePlaced();
};

void FramePlacementTest::framePlaced_data() {
    QTest::addColumn<QList<ScreenArea>>("screens");  // the primary first
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("placed");

    const QRect primary(0, 0, 1920, 1080);
    QTest::newRow("one screen, fits")
        << QList{Screen({0, 0, 1024, 768})} << QRect(212, 84, 600, 600) << QRect(212, 84, 600, 600);
    QTest::newRow("one screen, over its panel")
        << QList<ScreenArea>{{{0, 0, 1024, 768}, {0, 0, 1024, 740}}} << QRect(212, 14, 600, 740)
        << QRect(212, 0, 600, 740);
    QTest::newRow("larger than the screen: its top-left corner on the screen's")
        << QList{Screen({0, 0, 1024, 768})} << QRect(-38, -16, 1100, 800) << QRect(0, 0, 1100, 800);
    // Across the seam: centred on the screen that holds its centre. The desktop's centre falls
    // on the seam, and the middle of an even width on the pixel left of it.
    QTest::newRow("side by side, centred on the seam")
        << QList{Screen(primary), Screen({1920, 0, 1920, 1080})} << QRect(1620, 140, 600, 800)
        << QRect(660, 140, 600, 800);
    QTest::newRow("side by side, centre right of the seam")
        << QList{Screen(primary), Screen({1920, 0, 1920, 1080})} << QRect(1700, 140, 600, 800)
        << QRect(2580, 140, 600, 800);
    // The desktop's centre, from the primary screen's origin, lies at its right edge.
    QTest::newRow("one left of the primary")
        << QList{Screen({1920, 0, 1920, 1080}), Screen({0, 0, 1920, 1080})}
        << QRect(3540, 140, 600, 800) << QRect(2580, 140, 600, 800);
    QTest::newRow("one above the primary")
        << QList{Screen({0, 1080, 1920, 1080}), Screen({0, 0, 1920, 1080})}
        << QRect(660, 1760, 600, 800) << QRect(660, 1220, 600, 800);
    QTest::newRow("different heights, kept on the taller")
        << QList{Screen(primary), Screen({1920, 0, 1280, 720})} << QRect(1300, 140, 600, 800)
        << QRect(1300, 140, 600, 800);
    QTest::newRow("different heights, centred on the lower one")
        << QList{Screen({0, 0, 1280, 1024}), Screen({1280, 0, 1920, 600})}
        << QRect(1300, 262, 600, 500) << QRect(1940, 50, 600, 500);
    QTest::newRow("a primary not at (0,0), kept")
        << QList{Screen({1280, 200, 1920, 1080}), Screen({0, 0, 1280, 1024})}
        << QRect(2580, 440, 600, 800) << QRect(2580, 440, 600, 800);
    QTest::newRow("a primary not at (0,0), centred on it")
        << QList{Screen({1280, 0, 1024, 768}), Screen({0, 0, 1280, 1024})}
        << QRect(2132, 212, 600, 600) << QRect(1492, 84, 600, 600);
    QTest::newRow("centre on no screen: centred on the primary")
        << QList{Screen({0, 0, 800, 600}), Screen({1200, 0, 800, 600})} << QRect(800, 150, 400, 300)
        << QRect(200, 150, 400, 300);
    QTest::newRow("centre on the second screen: centred on it")
        << QList{Screen({0, 0, 800, 600}), Screen({800, 0, 1024, 768})}
        << QRect(1500, 500, 400, 300) << QRect(1112, 234, 400, 300);
}

void FramePlacementTest::framePlaced() {
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QRect, wanted);
    QFETCH(QRect, placed);
    QCOMPARE(placedFrame(wanted, screens), placed);
}

QTEST_APPLESS_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
