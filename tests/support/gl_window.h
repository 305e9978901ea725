#pragma once

#include "support/scratch_folder.h"
#include "support/virtual_display.h"

namespace zv::test {

// A GL window on a display of its own, in a scratch copy of the game's folder. It sets the options width and
// height and the GL state of a new window; resources are the test's to make, and to release before it goes.
class gl_window {
public:
    explicit gl_window(int width = 320, int height = 240);
    ~gl_window();
    gl_window(const gl_window&) = delete;
    gl_window& operator=(const gl_window&) = delete;

    // What has been drawn since the last swap.
    screen_picture picture() const;
    // One pixel of that, counted from the top left.
    screen_color pixel(int x, int y) const;

    // Shows the frame and waits until it is drawn.
    void swap() const;

private:
    scratch_folder folder_{scratch_folder::contents::game_data};
    virtual_display display_{folder_.path()};
    int width_;
    int height_;
};

} // namespace zv::test
