// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#if FERROWID_XCB
#include <xcb/xcb.h>
#endif

namespace {

#if FERROWID_XCB
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// A window manager answers at once; one that is busy may take a little longer.
constexpr qint64 kFrameAnswerMilliseconds = 500;
constexpr unsigned long kFrameAnswerPollMilliseconds = 5;

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr)
        return nullptr;
    return x11->connection();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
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
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom, in the screen's pixels.
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QMargins(qRound(sides[0] / ratio), qRound(sides[2] / ratio), qRound(sides[1] / ratio),
                    qRound(sides[3] / ratio));
}

// The frame as the window manager states it on an X11 window, or nothing off X11.
std::optional<QMargins> statedFrame(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window.internalWinId() == 0)
        return std::nullopt;
    return frameExtents(connection, static_cast<xcb_window_t>(window.internalWinId()),
                        window.devicePixelRatioF())
        .value_or(QMargins());
}

// Whether the window manager answers a request for the frame a window will get
// (_NET_REQUEST_FRAME_EXTENTS), as it lists among what it supports on the root window.
bool answersFrameRequests(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0,
                                                std::numeric_limits<uint32_t>::max() / 4),
                               nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// Asks the window manager for the frame it would draw around a new window of the program's,
// and waits a moment for the answer. The question is put on a window of its own, never shown,
// so that the program's window is created and placed as always.
std::optional<QMargins> requestedFrame(const QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!answersFrameRequests(connection, root, request))
        return QMargins();
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    std::optional<QMargins> answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer && waited.elapsed() < kFrameAnswerMilliseconds) {
        answer = frameExtents(connection, probe, window.devicePixelRatioF());
        if (!answer)
            QThread::msleep(kFrameAnswerPollMilliseconds);
    }
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return answer.value_or(QMargins());
}

bool isFrameChange(const QWidget& window, const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_connection_t* connection = x11Connection();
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
std::optional<QMargins> requestedFrame(const QWidget&) { return std::nullopt; }
bool isFrameChange(const QWidget&, const QByteArray&, void*) { return false; }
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

bool announcesFrameOf(const QWidget& window, const QByteArray& eventType, void* message) {
    return isFrameChange(window, eventType, message);
}

QMargins expectedFrameMarginsOf(const QWidget& window) {
    if (const std::optional<QMargins> requested = requestedFrame(window))
        return *requested;
    return frameMarginsOf(window);
}
