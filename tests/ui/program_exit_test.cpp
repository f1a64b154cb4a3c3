// The real program on a virtual X display: "Zakończ" and the window's close both end the
// process with exit code 0.

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include "x_display_client.h"

namespace {

// An X server of our own for the program, gone with the test.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        while (server_.waitForReadyRead(10000) && !server_.canReadLine()) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty())
            name_ = ":" + number;
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    const QByteArray& name() const { return name_; }

  private:
    QProcess server_;
    QByteArray name_;
};

// The mapped window of that title once it is there, or 0 when the time is up.
XDisplayClient::WindowId waitForWindow(const XDisplayClient& client, const char* title,
                                       int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        if (XDisplayClient::WindowId found = client.findWindow(title))
            return found;
        QTest::qWait(100);
    }
    return 0;
}

}  // namespace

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
    VirtualDisplay display;
    QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
    const XDisplayClient client(display.name().toStdString());
    QVERIFY(client.isOpen());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display.name()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Under AddressSanitizer: libxkbcommon-x11 strndup()s a keymap buffer without a final NUL,
    // which the strict string checks take for an overflow, and the X11 libraries keep memory
    // of their own to the end.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":strict_string_checks=0"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" XCB_LEAK_SUPPRESSIONS));
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FERROWID_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    const XDisplayClient::WindowId window = waitForWindow(client, "Ferrowid", 30000);
    QVERIFY2(window != 0, program.readAllStandardError().right(2000).constData());
    if (how == u"Alt+Z") {
        client.focus(window);
        QTest::qWait(300);  // the program takes the focus first
        client.typeWithAlt('z');
    } else {
        client.close(window);
    }
    QVERIFY2(program.waitForFinished(30000), "the program is still running");
    const QByteArray errors = program.readAllStandardError().right(3000);
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, errors.constData());
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
