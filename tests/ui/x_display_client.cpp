#include "x_display_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XDisplayClient::XDisplayClient(const std::string& display)
    : display_(XOpenDisplay(display.c_str())) {}

XDisplayClient::~XDisplayClient() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

XDisplayClient::WindowId XDisplayClient::findWindow(const std::string& title) const {
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned int index = 0; index < count && found == 0; ++index) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[index], &attributes) ||
            attributes.map_state != IsViewable) {
            continue;
        }
        Atom type = 0;
        int format = 0;
        unsigned long length = 0, remaining = 0;
        unsigned char* text = nullptr;
        if (XGetWindowProperty(display_, children[index], name, 0, 256, False, utf8, &type, &format,
                               &length, &remaining, &text) == Success &&
            text != nullptr) {
            if (std::string(reinterpret_cast<char*>(text), length) == title) {
                found = children[index];
            }
            XFree(text);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

void XDisplayClient::close(WindowId window) const {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &message);
    XFlush(display_);
}

void XDisplayClient::focus(WindowId window) const {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XDisplayClient::typeWithAlt(char letter) const {
    const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
    const KeyCode key = XKeysymToKeycode(display_, XStringToKeysym(std::string(1, letter).c_str()));
    XTestFakeKeyEvent(display_, alt, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    XTestFakeKeyEvent(display_, alt, False, CurrentTime);
    XFlush(display_);
}
