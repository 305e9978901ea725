#include "platform/desktop/native_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace zv {

namespace {

// A short connection of our own, during which a window that has gone does not end the process.
class x_connection {
public:
    x_connection() : display_(XOpenDisplay(nullptr)), previous_handler_(XSetErrorHandler(ignore_error)) {}
    x_connection(const x_connection&) = delete;
    x_connection& operator=(const x_connection&) = delete;

    ~x_connection() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
        XSetErrorHandler(previous_handler_);
    }

    // Null when there is no X server.
    Display* display() const { return display_; }

private:
    static int ignore_error(Display*, XErrorEvent*) { return 0; }

    Display* display_;
    XErrorHandler previous_handler_;
};

} // namespace

void set_window_urgent(native_window window, bool urgent) {
    const x_connection x;
    if (x.display() == nullptr) {
        return;
    }
    const std::unique_ptr<XWMHints, decltype(&XFree)> present(XGetWMHints(x.display(), window), XFree);
    XWMHints hints = present ? *present : XWMHints{};
    hints.flags = urgent ? hints.flags | XUrgencyHint : hints.flags & ~XUrgencyHint;
    XSetWMHints(x.display(), window, &hints);
}

std::optional<window_placement> get_window_placement(native_window window) {
    const x_connection x;
    XWindowAttributes attributes;
    if (x.display() == nullptr || XGetWindowAttributes(x.display(), window, &attributes) == 0) {
        return std::nullopt;
    }
    window_placement placement;
    Window child = 0;
    XTranslateCoordinates(x.display(), window, attributes.root, 0, 0, &placement.x, &placement.y, &child);
    return placement;
}

void move_window(native_window window, int x, int y) {
    const x_connection connection;
    if (connection.display() != nullptr) {
        XMoveWindow(connection.display(), window, x, y);
    }
}

} // namespace zv
