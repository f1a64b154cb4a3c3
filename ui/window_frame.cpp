/*
 * Finds how far a window's frame reaches beyond its client area, in logical pixels. A build with
 * FERROWID_XCB first asks the X server for the window's frame property; where that path does not
 * apply, the margins are the difference between the two rectangles Qt reports.
 */
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <optional>

#if FERROWID_XCB
#include <xcb/xcb.h>
#endif

namespace {

#if FERROWID_XCB
// xcb hands its replies over as malloc'ed memory that the caller must free.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The frame as the window manager states it on an X11 window, or nothing off X11.
std::optional<QMargins> statedFrame(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // internalWinId is 0 until the native window exists and, unlike winId, does not create it.
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr ||
        x11->connection() == nullptr || window.internalWinId() == 0) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    // The atom stays the same for the server's lifetime, so one round trip serves all later calls.
    static const xcb_atom_t extents = [connection] {
        const char name[] = "_NET_FRAME_EXTENTS";
        const XcbReply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        return atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.internalWinId()),
                             extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // Four 32-bit values make 16 bytes. Without such a property the result is zero margins, not
    // nothing, so the caller does not fall back to the geometry.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return QMargins();
    // Left, right, top, bottom, in the screen's pixels.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    const qreal ratio = window.devicePixelRatioF();
    // The property's order differs from QMargins, which takes left, top, right, bottom. At a ratio
    // of 2, a top of 56 becomes 28.
    return QMargins(qRound(sides[0] / ratio), qRound(sides[2] / ratio), qRound(sides[1] / ratio),
                    qRound(sides[3] / ratio));
}
#else
std::optional<QMargins> statedFrame(const QWidget&) { return std::nullopt; }
#endif

}  // namespace

QMargins frameMarginsOf(const QWidget& window) {
    if (const std::optional<QMargins> stated = statedFrame(window))
        return *stated;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
