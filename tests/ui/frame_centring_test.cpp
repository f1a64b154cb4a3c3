// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A centred window stays centred when it changes its size after it was shown, as a message box
// does when it lays its text out anew.

#include "platform/frame_centring.h"

#include <QTest>
#include <QWidget>

namespace {

const QRect kArea(0, 0, 1000, 800);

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
    auto* centring = new FrameCentring(
        window, [] { return kArea; }, [] { return kArea; });
    window.resize(first);
    window.show();
    centring->centre();
    QTRY_VERIFY(centredOnTheArea(window));

    window.resize(then);
    QTRY_COMPARE(window.size(), then);
    QTRY_VERIFY(centredOnTheArea(window));
}

QTEST_MAIN(FrameCentringTest)
#include "frame_centring_test.moc"
