#include "ui/frame_centring.h"

#include <QEvent>
#include <QWindow>

#include "ui/window_frame.h"

namespace {

// A scaled window's position comes back rounded by a pixel; a move by a user is larger.
constexpr int kRoundingSlack = 2;
// No one is told when the window manager states the frame, so it is looked at this often for
// the first seconds after the window is centred.
constexpr int kWatchIntervalMilliseconds = 20;
constexpr int kWatches = 250;
// A window manager may place a new window by its own rule as it frames it (openbox puts a
// dialog over its parent). Moves before the frame is known, and in the second after it
// becomes known, are its doing, not the user's, who cannot have grabbed the title bar yet:
// the window goes back to the centre.
constexpr int kWatchesWhileFraming = 50;

}  // namespace

FrameCentring::FrameCentring(QWidget& window, std::function<QRect()> area,
                             std::function<QRect()> screen)
    : QObject(&window), window_(window), area_(std::move(area)), screen_(std::move(screen)) {
    window_.installEventFilter(this);
    frameWatch_.setInterval(kWatchIntervalMilliseconds);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
        --framingWatchesLeft_;
        if (--watchesLeft_ <= 0)
            frameWatch_.stop();
        follow();
    });
}

void FrameCentring::centre() {
    following_ = true;
    watchesLeft_ = kWatches;
    framingWatchesLeft_ = kWatchesWhileFraming;
    frameWatch_.start();
    place();
}

void FrameCentring::place() {
    frameAtCentring_ = frameMarginsOf(window_);
    QRect frame = window_.geometry().marginsAdded(frameAtCentring_);
    frame.moveCenter(area_().center());
    // Only ever moved down and right: the title bar and its left end stay reachable.
    const QRect available = screen_();
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    // The client area's place, with the frame as this program knows it rather than as Qt
    // remembers it.
    placed_ = frame.marginsRemoved(frameAtCentring_).topLeft();
    if (QWindow* handle = window_.windowHandle())
        handle->setPosition(placed_);
    else
        window_.move(placed_);
}

void FrameCentring::follow() {
    if (!following_ || !window_.isVisible())
        return;
    const QMargins margins = frameMarginsOf(window_);
    if (margins != frameAtCentring_) {
        place();
        framingWatchesLeft_ = kWatchesWhileFraming;
    } else if ((window_.geometry().topLeft() - placed_).manhattanLength() > kRoundingSlack) {
        if (margins.isNull() || framingWatchesLeft_ > 0) {
            place();
        } else {
            following_ = false;  // moved by the user
            frameWatch_.stop();
        }
    }
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return QObject::eventFilter(watched, event);
}
