// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/virtual_desktop.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Waits in steps of 100 ms for the condition, at most that long; says whether it came true.
template <class Condition>
bool WaitUntil(Condition condition, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() >= milliseconds)
            return false;
        QTest::qWait(100);
    }
    return true;
}

}  // namespace

VirtualDesktop::VirtualDesktop(const QString& screenSize, WindowManager manager) {
    server_.start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", screenSize + "x24", "-nolisten", "tcp"});
    while (server_.waitForReadyRead(60000) && !server_.canReadLine()) {
    }
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty())
        return;
    const QByteArray display = ":" + number;
    client_ = std::make_unique<XDisplayClient>(display.toStdString());
    if (!client_->isOpen())
        return;
    if (manager == WindowManager::Openbox) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        windowManager_.setProcessEnvironment(environment);
        windowManager_.start(QStringLiteral("openbox"), {"--sm-disable"});
        if (!WaitUntil([this] { return client_->hasWindowManager(); }, 60000))
            return;
    }
    name_ = display;
}

VirtualDesktop::~VirtualDesktop() {
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        windowManager_.waitForFinished();
    }
    client_.reset();
    server_.terminate();
    server_.waitForFinished();
}

void VirtualDesktop::startProgram(QProcess& program, const QStringList& arguments,
                                  const QStringList& environment, const QString& file) const {
    QProcessEnvironment entries = QProcessEnvironment::systemEnvironment();
    entries.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(name_));
    entries.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Under AddressSanitizer: libxkbcommon-x11 strndup()s a keymap buffer without a final NUL,
    // which the strict string checks take for an overflow, and the X11 libraries keep memory
    // of their own to the end.
    if (entries.contains(QStringLiteral("ASAN_OPTIONS"))) {
        entries.insert(QStringLiteral("ASAN_OPTIONS"),
                       entries.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":strict_string_checks=0"));
        entries.insert(QStringLiteral("LSAN_OPTIONS"),
                       QStringLiteral("suppressions=" XCB_LEAK_SUPPRESSIONS));
    }
    for (const QString& entry : environment)
        entries.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    program.setProcessEnvironment(entries);
    program.start(file.isEmpty() ? programFile() : file, arguments);
}

std::vector<XDisplayClient::WindowId> VirtualDesktop::waitForWindows(const char* title,
                                                                     std::size_t count,
                                                                     int milliseconds) const {
    std::vector<XDisplayClient::WindowId> found;
    WaitUntil(
        [&] {
            found = client_->windowsTitled(title);
            return found.size() >= count;
        },
        milliseconds);
    return found;
}

bool VirtualDesktop::focus(XDisplayClient::WindowId window, int milliseconds) const {
    // The program may take the focus itself as its window comes up, so it is asked again
    // until the display reports it.
    return WaitUntil(
        [&] {
            client_->focus(window);
            return client_->hasFocus(window);
        },
        milliseconds);
}
