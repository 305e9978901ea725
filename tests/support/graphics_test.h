#pragma once

#include "render/draw_color.h"
#include "render/frame.h"
#include "render/gl.h"
#include "scene/graphics.h"
#include "scene/text/text.h"
#include "support/gl_window.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

namespace zv::test {

// A white window with all graphics resources. No test may leave a GL error.
class graphics_test : public ::testing::Test {
protected:
    explicit graphics_test(int width = 320, int height = 240) : window(width, height) { init_graphics(); }
    ~graphics_test() override {
        destroy_graphics();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    // A frame that holds only what `draw` puts into the world.
    template <class Draw>
    screen_picture world_with(Draw draw) {
        begin_frame();
        draw();
        end_frame();
        return window.picture();
    }

    // The same in window pixels, starting in black.
    template <class Draw>
    screen_picture overlay_with(Draw draw) {
        return world_with([&] {
            begin_2d();
            set_draw_color_rgb(0, 0, 0);
            draw();
            end_2d();
        });
    }

    gl_window window;
};

} // namespace zv::test
