// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>
#include <memory>
#include <vector>

#include "tests/ui/x_display_client.h"

// An X server of our own, with the openbox window manager when asked for, gone with the object.
class VirtualDesktop {
  public:
    enum class WindowManager { None, Openbox };

    explicit VirtualDesktop(const QString& screenSize = QStringLiteral("1024x768"),
                            WindowManager manager = WindowManager::None);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // Empty when the server did not start, or the window manager did not announce itself.
    const QByteArray& name() const { return name_; }
    const XDisplayClient& client() const { return *client_; }

    // Starts the program on this desktop with Qt's X11 back end and the given arguments and
    // environment entries besides the test's own; from another file (a link to it) if given.
    void startProgram(QProcess& program, const QStringList& arguments = {},
                      const QStringList& environment = {}, const QString& file = {}) const;
    // The program as built.
    static QString programFile() { return QStringLiteral(FERROWID_PROGRAM); }

    // The mapped windows with that title once there are at least that many, or fewer when
    // the time is up.
    std::vector<XDisplayClient::WindowId> waitForWindows(const char* title, std::size_t count,
                                                         int milliseconds = 90000) const;

    // Gives the window the keyboard focus, once the display says it has it; false when it
    // still has not after the time.
    bool focus(XDisplayClient::WindowId window, int milliseconds = 90000) const;

  private:
    QProcess server_;
    QProcess windowManager_;
    QByteArray name_;
    std::unique_ptr<XDisplayClient> client_;
};
