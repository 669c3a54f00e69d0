/*
 * Reads the window manager's frame from the X server through xcb and reports its changes.
 * WindowManagerFrame asks the server first and falls back on Qt's margins, while FrameWatcher
 * picks out of the application's native events those that change the same property on the same
 * window. Both get the property's atom from FrameExtentsAtom. Without X11 the connection is null,
 * and both test for that before calling xcb.
 */
#include "window/WindowFrame.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Left, right, top and bottom, as the manager sets them on the window; none
// when it sets none.
std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, FrameExtentsAtom(connection),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // A property that is not set comes back with format 0, and a failed request, as with an atom
    // still none, gives a null reply. Four 32-bit values make the 16 bytes expected.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the changed order: extents 1, 2, 30, 4 become
    // QMargins(1, 30, 2, 4).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// A child of the window it watches, so it is deleted with it; the filter's base destructor then
// takes it off the event dispatcher.
class FrameWatcher : public QObject, public QAbstractNativeEventFilter {
  public:
    FrameWatcher(QWidget* window, std::function<void()> onChange)
        : QObject(window), window_(window), onChange_(std::move(onChange)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masking it lets the type match either
        // way.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* connection = X11Connection();
        if (connection && property->window == window_->internalWinId() &&
            property->atom == FrameExtentsAtom(connection))
            QMetaObject::invokeMethod(this, onChange_, Qt::QueuedConnection);
        // False leaves the event to Qt, which has its own use for it.
        return false;
    }

  private:
    QWidget* window_;
    std::function<void()> onChange_;
};

}  // namespace

// Kept once found: until a window manager has made it there is no such
// atom, and it is asked for again.
std::uint32_t FrameExtentsAtom(xcb_connection_t* connection) {
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        const char name[] = "_NET_FRAME_EXTENTS";
        // The 1 asks for the atom only if it exists, so the answer may be none and the next call
        // tries again. The length leaves out the closing zero.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name),
                                  nullptr),
            &std::free);
        if (reply)
            atom = reply->atom;
    }
    return atom;
}

QMargins WindowManagerFrame(const QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    // Unlike winId, internalWinId does not create the native window; it is zero until there is
    // one.
    if (connection && window->internalWinId()) {
        const auto extents =
            ReadFrameExtents(connection, static_cast<xcb_window_t>(window->internalWinId()));
        if (extents)
            return *extents;
    }
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void WatchWindowManagerFrame(QWidget* window, std::function<void()> onChange) {
    new FrameWatcher(window, std::move(onChange));
}
