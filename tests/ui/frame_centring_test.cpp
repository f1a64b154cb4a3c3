// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A centred window stays centred when it changes its size after it was shown, as a message box
// does when it lays its text out anew, and stays where the user moves it.

#include "platform/frame_centring.h"

#include <QTest>
#include <QWidget>

namespace {

const QRect kArea(0, 0, 1000, 800);

FrameCentring* CentringOnTheArea(QWidget& window) {
    return new FrameCentring(
        window, [] { return kArea; },
        [] {
            return QList<ScreenArea>{{kArea, kArea}};
        });
}

// Within a pixel each way: a frame of odd size has no whole-pixel centre.
bool centredOnTheArea(const QWidget& window) {
    return (window.frameGeometry().center() - kArea.center()).manhattanLength() <= 2;
}

}  // namespace

class FrameCentringTest : public QObject {
    Q_OBJECT

  private slots:
    void resizedWindowIsCentredAgain_data();
    void resizedWindowIsCentredAgain();
    void movedWindowStaysWhereTheUserPutIt();
};

void FrameCentringTest::resizedWindowIsCentredAgain_data() {
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("then");
    QTest::newRow("grows") << QSize(100, 50) << QSize(180, 90);
    QTest::newRow("shrinks") << QSize(300, 200) << QSize(120, 60);
}

void FrameCentringTest::resizedWindowIsCentredAgain() {
    QFETCH(QSize, first);
    QFETCH(QSize, then);
    QWidget window;
    FrameCentring* centring = CentringOnTheArea(window);
    window.resize(first);
    window.show();
    centring->centre();
    QTRY_VERIFY(centredOnTheArea(window));

    window.resize(then);
    QTRY_COMPARE(window.size(), then);
    QTRY_VERIFY(centredOnTheArea(window));
}

// The user moves the window as soon as it stands centred: it stays there, also once the events
// of the move have all been handled.
void FrameCentringTest::movedWindowStaysWhereTheUserPutIt() {
    QWidget window;
    FrameCentring* centring = CentringOnTheArea(window);
    window.resize(200, 100);
    window.show();
    centring->centre();
    QTRY_VERIFY(centredOnTheArea(window));

    const QPoint moved = window.pos() + QPoint(150, 90);
    window.move(moved);
    QTRY_COMPARE(window.pos(), moved);
    QCoreApplication::processEvents();
    QCOMPARE(window.pos(), moved);
    // It is no longer followed: a change of size leaves it where the user put it.
    window.resize(260, 130);
    QTRY_COMPARE(window.size(), QSize(260, 130));
    QCoreApplication::processEvents();
    QCOMPARE(window.pos(), moved);
}

QTEST_MAIN(FrameCentringTest)
#include "frame_centring_test.moc"
