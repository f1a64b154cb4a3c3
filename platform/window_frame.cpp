// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_frame.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#if FERROWID_XCB
#include <xcb/xcb.h>
#endif

namespace {

#if FERROWID_XCB
// Finds how far a window's frame reaches beyond its client area, and recognises the X11 event that
// announces a change of it. Under X11 both rest on the window's _NET_FRAME_EXTENTS property:
// frameMarginsOf reads it and announcesFrameOf matches the notice of its change. Elsewhere the
// margins come from Qt's geometries and no event is recognised.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr)
        return nullptr;
    return x11->connection();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    // The 0 lets the server create a missing atom, so the value callers keep in a static holds
    // even before a window manager uses the name.
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The frame's sides as the window manager has stated them on the window, if it has.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t id, qreal ratio) {
    static const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes; an absent property has format 0 and ends here too.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom, in the screen's pixels.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3: sides of 4, 4, 50, 4 at
    // ratio 2 become 2, 25, 2, 2.
    return QMargins(qRound(sides[0] / ratio), qRound(sides[2] / ratio), qRound(sides[1] / ratio),
                    qRound(sides[3] / ratio));
}

// The frame as the window manager states it on an X11 window, or nothing off X11.
std::optional<QMargins> statedFrame(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window.internalWinId() == 0)
        return std::nullopt;
    // An X11 window with no stated frame gets zero margins, not nothing, so frameMarginsOf does
    // not turn to Qt's geometry; FrameCentring reads zero margins as a frame not yet known.
    return frameExtents(connection, static_cast<xcb_window_t>(window.internalWinId()),
                        window.devicePixelRatioF())
        .value_or(QMargins());
}

bool isFrameChange(const QWidget& window, const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_connection_t* connection = x11Connection();
    // The mask drops the top bit, which marks events sent by another client.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || connection == nullptr ||
        window.internalWinId() == 0) {
        return false;
    }
    static const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    return change->window == static_cast<xcb_window_t>(window.internalWinId()) &&
           change->atom == extents;
}
#else
std::optional<QMargins> statedFrame(const QWidget&) { return std::nullopt; }
bool isFrameChange(const QWidget&, const QByteArray&, void*) { return false; }
#endif

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
    if (const std::optional<QMargins> stated = statedFrame(window))
        return *stated;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // QRect's right and bottom are inclusive in both rectangles, so the differences need no
    // correction by one.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool announcesFrameOf(const QWidget& window, const QByteArray& eventType, void* message) {
    return isFrameChange(window, eventType, message);
}
