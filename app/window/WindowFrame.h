#pragma once

// The frame the window manager puts around the main window.

#include <QMargins>
#include <cstdint>
#include <functional>

class QWidget;
struct xcb_connection_t;

// The frame's width on each side as the window manager gives it now. Under
// X11 it is read from the server itself: Qt keeps the frame it read at the
// last configure notification, which after a restore may still be the frame
// of the maximized window. Elsewhere, or when the manager does not publish
// its frame, it is Qt's. Null without a manager.
QMargins WindowManagerFrame(const QWidget* window);

// Calls onChange, from the event loop, whenever the window manager gives the
// window another frame (under X11; elsewhere never).
void WatchWindowManagerFrame(QWidget* window, std::function<void()> onChange);

// The atom of the frame's extents on an X server: none until a window
// manager has made it, and asked for again until then.
std::uint32_t FrameExtentsAtom(xcb_connection_t* connection);
