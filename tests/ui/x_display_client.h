#pragma once

#include <string>

// What a window manager or a keyboard sends to a program's window on an X display. Kept apart
// from Qt, whose names the X headers' macros would clash with.
class XDisplayClient {
  public:
    using WindowId = unsigned long;

    explicit XDisplayClient(const std::string& display);
    ~XDisplayClient();
    XDisplayClient(const XDisplayClient&) = delete;
    XDisplayClient& operator=(const XDisplayClient&) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // A mapped top-level window with that title (_NET_WM_NAME), or 0.
    WindowId findWindow(const std::string& title) const;
    // The window manager's close: WM_DELETE_WINDOW, as the title bar's close button sends it.
    void close(WindowId window) const;
    // Gives the window the keyboard focus.
    void focus(WindowId window) const;
    // Alt held with a letter key, typed on the display's keyboard.
    void typeWithAlt(char letter) const;

  private:
    struct _XDisplay* display_;
};
