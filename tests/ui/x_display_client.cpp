// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/x_display_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <X11/keysym.h>

namespace {

// Works an X display as a client with a connection of its own: it finds windows by title, reads
// their place, pixels and properties, and injects keys and pointer moves through XTest. The free
// functions wrap small Xlib questions, and the class builds on them with the one connection it
// opens and closes. Check isOpen() first, since the other methods need a live connection. Methods
// ending in XFlush only send their requests, while those ending in XSync also wait until the
// server has handled them.
std::vector<Window> ChildrenOf(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children != nullptr) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// Gives 0 when the window is gone and also for the root, which has no parent; both end a walk
// upwards.
Window ParentOf(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    if (children != nullptr)
        XFree(children);
    return parent;
}

std::string TitleOf(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char* text = nullptr;
    std::string title;
    // Reads at most 256 units of 32 bits, so a title is cut at 1024 bytes; a window without the
    // property gives an empty title.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &length, &remaining, &text) == Success &&
        text != nullptr) {
        title.assign(reinterpret_cast<char*>(text), length);
        XFree(text);
    }
    return title;
}

bool IsMapped(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches depth first, a window before its children, and siblings in XQueryTree's order from the
// bottom of the stack to the top.
void CollectTitled(Display* display, Window under, const std::string& title,
                   std::vector<XDisplayClient::WindowId>& found) {
    for (Window child : ChildrenOf(display, under)) {
        // Nothing below an unviewable window can be viewable, so the whole branch is left out.
        if (!IsMapped(display, child))
            continue;
        if (TitleOf(display, child) == title)
            found.push_back(child);
        CollectTitled(display, child, title, found);
    }
}

// The window's ancestor just below the root: the window manager's frame around it.
Window OutermostOf(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    Window outermost = window;
    // Without a frame the parent is the root at once and the window itself is the answer; with one
    // frame around it, a single step gives the frame.
    for (Window parent = ParentOf(display, window); parent != 0 && parent != root;
         parent = ParentOf(display, parent)) {
        outermost = parent;
    }
    return outermost;
}

// Adds no modifier of its own, so a symbol that needs Shift comes out as the key's unshifted one.
// The requests are only queued: the caller flushes.
void TypeKey(Display* display, KeySym symbol) {
    const KeyCode key = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
}

// A window can go between listing it and asking about it (a box closing, a program ending):
// the question then fails, which is no reason to end the test.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XDisplayClient::XDisplayClient(const std::string& display)
    : display_(XOpenDisplay(display.c_str())) {
    // Xlib's default handler would end the process on an X error. The handler is shared by the
    // whole process, so it also covers other Xlib connections and outlives this object.
    XSetErrorHandler(IgnoreError);
}

XDisplayClient::~XDisplayClient() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

bool XDisplayClient::hasWindowManager() const {
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char* value = nullptr;
    const bool announced =
        XGetWindowProperty(display_, DefaultRootWindow(display_),
                           XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &length, &remaining, &value) == Success &&
        length == 1;
    if (value != nullptr)
        XFree(value);
    return announced;
}

XDisplayClient::WindowId XDisplayClient::activeWindow() const {
    Atom type = 0;
    int format = 0;
    unsigned long length = 0, remaining = 0;
    unsigned char* value = nullptr;
    WindowId active = 0;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_),
                           XInternAtom(display_, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &length, &remaining, &value) == Success &&
        length == 1 && value != nullptr) {
        // Xlib hands out 32-bit property items as longs, so reading a Window, an unsigned long,
        // fits on 64-bit machines too.
        active = *reinterpret_cast<Window*>(value);
    }
    if (value != nullptr)
        XFree(value);
    return active;
}

XDisplayClient::Rectangle XDisplayClient::screen() const {
    return {0, 0, DisplayWidth(display_, DefaultScreen(display_)),
            DisplayHeight(display_, DefaultScreen(display_))};
}

bool XDisplayClient::setMonitors(const std::vector<Rectangle>& monitors) const {
    const Window root = DefaultRootWindow(display_);
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display_, root);
    if (resources == nullptr || resources->noutput < 1) {
        if (resources != nullptr)
            XRRFreeScreenResources(resources);
        return false;
    }
    // The primary monitor takes the screen's one output, so that the server lists no monitor
    // of the whole screen beside the ones set here.
    RROutput output = resources->outputs[0];
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const Rectangle& area = monitors[index];
        const std::string name = "MONITOR" + std::to_string(index);
        XRRMonitorInfo monitor{};
        monitor.name = XInternAtom(display_, name.c_str(), False);
        monitor.primary = index == 0 ? True : False;
        monitor.x = area.x;
        monitor.y = area.y;
        monitor.width = area.width;
        monitor.height = area.height;
        // At 96 pixels per inch.
        monitor.mwidth = area.width * 254 / 960;
        // Multiplying first keeps the precision: 1080 pixels give 1080 * 254 / 960 = 285 mm, the
        // fraction dropped.
        monitor.mheight = area.height * 254 / 960;
        monitor.noutput = index == 0 ? 1 : 0;
        monitor.outputs = index == 0 ? &output : nullptr;
        XRRSetMonitor(display_, root, &monitor);
    }
    XRRFreeScreenResources(resources);
    // XRRSetMonitor reports nothing back and X errors are swallowed, so the monitors are counted
    // instead; the query also makes the server process the requests above first.
    int listed = 0;
    XRRMonitorInfo* list = XRRGetMonitors(display_, root, False, &listed);
    if (list != nullptr)
        XRRFreeMonitors(list);
    return listed == static_cast<int>(monitors.size());
}

std::vector<XDisplayClient::WindowId> XDisplayClient::windowsTitled(
    const std::string& title) const {
    std::vector<WindowId> found;
    CollectTitled(display_, DefaultRootWindow(display_), title, found);
    return found;
}

XDisplayClient::WindowId XDisplayClient::findWindow(const std::string& title) const {
    const std::vector<WindowId> found = windowsTitled(title);
    return found.empty() ? 0 : found.front();
}

XDisplayClient::Rectangle XDisplayClient::frameGeometry(WindowId window) const {
    const Window outermost = OutermostOf(display_, window);
    // Attributes are relative to the parent, which for the outermost window is the root, so they
    // are screen coordinates. Zeroed first, they give an empty rectangle when the window has gone.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, outermost, &attributes);
    // The position is that of the outer edge of the window's border.
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

std::vector<std::uint32_t> XDisplayClient::pixels(WindowId window) const {
    XWindowAttributes attributes;
    std::vector<std::uint32_t> values;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return values;
    // Fails for a window that is not viewable or reaches past the screen's edge; the caller then
    // gets an empty vector.
    XImage* image =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return values;
    values.reserve(static_cast<std::size_t>(attributes.width) * attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        // Pixel (x, y) lands at y * width + x; the mask drops what lies above the 24 colour bits,
        // such as alpha.
        for (int x = 0; x < attributes.width; ++x)
            values.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return values;
}

int XDisplayClient::top(WindowId window) const {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return y;
}

// The size comes from the attributes but the position does not: inside a frame they hold the
// offset from that frame, so the corner is translated to the root.
XDisplayClient::Rectangle XDisplayClient::geometry(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<std::uint32_t> XDisplayClient::framePixels(WindowId window) const {
    return pixels(OutermostOf(display_, window));
}

std::string XDisplayClient::windowClass(WindowId window) const {
    XClassHint hint{};
    if (!XGetClassHint(display_, window, &hint))
        return {};
    std::string found = hint.res_class != nullptr ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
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
    // With an empty event mask the message goes to the client that created the window. It is a
    // request: the program may ask the user or refuse, and close() does not wait for it.
    XSendEvent(display_, window, False, NoEventMask, &message);
    XFlush(display_);
}

// The server refuses focus to a window that is not viewable, and that error is swallowed;
// hasFocus() tells whether it worked.
void XDisplayClient::focus(WindowId window) const {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

bool XDisplayClient::hasFocus(WindowId window) const {
    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focused, &revertTo);
    // The focus may sit on a window nested in the one asked about, so the walk goes up from it.
    // None and PointerRoot are not windows and end it.
    for (Window inside = focused; inside != 0 && inside != PointerRoot;) {
        if (inside == window)
            return true;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, inside, &root, &parent, &children, &count))
            return false;
        if (children != nullptr)
            XFree(children);
        inside = parent == root ? 0 : parent;
    }
    return false;
}

void XDisplayClient::typeWithAlt(char letter) const {
    const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
    XTestFakeKeyEvent(display_, alt, True, CurrentTime);
    TypeKey(display_, XStringToKeysym(std::string(1, letter).c_str()));
    XTestFakeKeyEvent(display_, alt, False, CurrentTime);
    XFlush(display_);
}

void XDisplayClient::press(int x, int y) const {
    // Screen -1 means the one the pointer is on; the coordinates are absolute. The button stays
    // down until release().
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
}

void XDisplayClient::moveTo(int x, int y) const {
    constexpr int kSteps = 10;
    Window root = 0, child = 0;
    int fromX = 0, fromY = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &fromX, &fromY, &windowX,
                  &windowY, &buttons);
    // Multiplying before dividing makes the last step land exactly: from 100 to 205 the steps are
    // 110, 121 and so on up to 205.
    for (int step = 1; step <= kSteps; ++step) {
        XTestFakeMotionEvent(display_, -1, fromX + (x - fromX) * step / kSteps,
                             fromY + (y - fromY) * step / kSteps, CurrentTime);
        XSync(display_, False);
    }
}

// Tries to grab the pointer itself, which fails while another client holds it. A held button can
// also count as a grab, so ask after release().
bool XDisplayClient::pointerIsFree() const {
    const int grab = XGrabPointer(display_, DefaultRootWindow(display_), False, ButtonPressMask,
                                  GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (grab == GrabSuccess)
        XUngrabPointer(display_, CurrentTime);
    // Sends the ungrab at once; left in the buffer, it would keep the pointer grabbed from
    // everybody else.
    XSync(display_, False);
    return grab == GrabSuccess;
}

void XDisplayClient::release() const {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XDisplayClient::typeKeys(const std::vector<std::string>& keys) const {
    for (const std::string& key : keys)
        TypeKey(display_, XStringToKeysym(key.c_str()));
    XFlush(display_);
}
