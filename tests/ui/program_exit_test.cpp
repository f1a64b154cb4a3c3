// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a virtual X display: "Zakończ" and the window's close both end the
// process with exit code 0.

#include <QProcess>
#include <QTest>

#include "tests/ui/virtual_desktop.h"

// Each data row gets its own display and child process: the test waits for the window, ends the
// program by key or by close request, then reads how the process ended.
class ProgramExitTest : public QObject {
    Q_OBJECT

  private slots:
    void endsWithCodeZero_data();
    void endsWithCodeZero();
};

void ProgramExitTest::endsWithCodeZero_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Zakończ by Alt+Z") << "Alt+Z";
    QTest::newRow("closed like from the title bar") << "close";
}

void ProgramExitTest::endsWithCodeZero() {
    QFETCH(QString, how);
    const VirtualDesktop desktop;
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb did not start");
    const XDisplayClient& client = desktop.client();

    // Declared after the desktop, so destroyed first: when a check returns early, QProcess kills a
    // program still running while its display exists.
    QProcess program;
    desktop.startProgram(program);
    QVERIFY(program.waitForStarted());

    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    const XDisplayClient::WindowId window = windows.front();
    if (how == u"Alt+Z") {
        // typeWithAlt names no window, so the focus must be settled first.
        QVERIFY2(desktop.focus(window), "the window did not take the keyboard focus");
        client.typeWithAlt('z');
    } else {
        client.close(window);
    }
    QVERIFY2(program.waitForFinished(90000), "the program is still running");
    const QByteArray errors = program.readAllStandardError().right(3000);
    // Checked before the exit code, which means nothing after a crash.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QCOMPARE(program.exitCode(), 0);
}

// Guiless, as the test process itself opens no Qt window.
QTEST_GUILESS_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
