/*
 * Checks the window helpers against a private virtual X server. The test's own connection creates
 * the window and reads its hints, while the helpers get just the window's number and find the
 * server through DISPLAY.
 */
#include "platform/desktop/native_window.h"

#include "support/scratch_folder.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

// After GoogleTest, whose names Xlib's macros would replace.
#include <X11/Xutil.h>

namespace zv {
namespace {

bool is_urgent(Display* display, Window window) {
    const std::unique_ptr<XWMHints, decltype(&XFree)> hints(XGetWMHints(display, window), XFree);
    return hints && (hints->flags & XUrgencyHint) != 0;
}

TEST(NativeWindow, IsFlaggedAndMovedAndMayHaveGone) {
    const test::scratch_folder folder;
    const test::virtual_display server(folder.path());
    // The sizeof counts the terminating null, so 8 characters go: the name and the equals sign.
    setenv("DISPLAY", server.variable().substr(sizeof "DISPLAY").c_str(), 1);
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    const Window window =
        XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), -30, 5, 64, 48, 0, 0, 0);
    // Xlib buffers requests, so the window is sure to exist on the server only after this.
    XSync(display.get(), False);

    for (const bool urgent : {true, false}) {
        set_window_urgent(window, urgent);
        EXPECT_EQ(is_urgent(display.get(), window), urgent);
    }
    EXPECT_EQ(get_window_placement(window).value().x, -30);
    move_window(window, 100, 120);
    EXPECT_EQ(get_window_placement(window).value().y, 120);

    XDestroyWindow(display.get(), window);
    XSync(display.get(), False);
    // Xlib's default error handler ends the process on a bad window, so merely getting past this
    // call matters.
    set_window_urgent(window, true);
    EXPECT_FALSE(get_window_placement(window));
}

} // namespace
} // namespace zv
