// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a window manager or a keyboard sends to a program's window on an X display, and what a
// user sees of it there. Kept apart from Qt, whose names the X headers' macros would clash with.
class XDisplayClient {
  public:
    using WindowId = unsigned long;
    struct Rectangle {
        int x, y, width, height;
    };

    explicit XDisplayClient(const std::string& display);
    ~XDisplayClient();
    XDisplayClient(const XDisplayClient&) = delete;
    XDisplayClient& operator=(const XDisplayClient&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // Whether a window manager runs on the display (it announces itself on the root window).
    bool hasWindowManager() const;
    // The window the window manager holds active (_NET_ACTIVE_WINDOW), or 0.
    WindowId activeWindow() const;
    // The screen's size in pixels.
    Rectangle screen() const;
    // Divides the screen into monitors, as RandR lists them to programs started from now on
    // for as long as this client stays connected; the first is the primary monitor.
    bool setMonitors(const std::vector<Rectangle>& monitors) const;

    // The mapped windows with that title (_NET_WM_NAME), at any depth, since a window manager
    // puts every program window inside a frame of its own.
    std::vector<WindowId> windowsTitled(const std::string& title) const;
    // The first of them, or 0.
    WindowId findWindow(const std::string& title) const;
    // The window's outermost ancestor below the root: the frame the window manager drew around
    // it (title bar and borders), or the window itself without one, on the screen.
    Rectangle frameGeometry(WindowId window) const;
    // The window's top edge on the screen.
    int top(WindowId window) const;
    // The window itself, without the frame, on the screen.
    Rectangle geometry(WindowId window) const;
    // The window's own pixels as 0xRRGGBB values, row by row.
    std::vector<std::uint32_t> pixels(WindowId window) const;
    // The pixels of the frame around the window (see frameGeometry), row by row.
    std::vector<std::uint32_t> framePixels(WindowId window) const;
    // The class part of the window's WM_CLASS, by which a desktop finds its launcher; empty
    // without one.
    std::string windowClass(WindowId window) const;

    // The window manager's close: WM_DELETE_WINDOW, as the title bar's close button sends it.
    void close(WindowId window) const;
    // Gives the window the keyboard focus.
    void focus(WindowId window) const;
    // Whether the keyboard focus is on the window or inside it.
    bool hasFocus(WindowId window) const;
    // Alt held with a letter key, typed on the display's keyboard.
    void typeWithAlt(char letter) const;
    // The pointer's first button pressed at a point, the pointer moved in steps to another with
    // the button held, and the button released, as a user drags a window by its title bar.
    void press(int x, int y) const;
    void moveTo(int x, int y) const;
    void release() const;
    // Whether no client holds the pointer grabbed: the window manager has ended a move.
    bool pointerIsFree() const;
    // Keys typed on the display's keyboard, named as X names them ("Tab", "0", "Return").
    void typeKeys(const std::vector<std::string>& keys) const;

  private:
    struct _XDisplay* display_;
};
