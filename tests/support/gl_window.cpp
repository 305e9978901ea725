/*
 * Opens an SDL window with a GL context on the virtual display and reads back what is drawn there.
 * GL counts rows from the bottom and pictures from the top, so read_pixels() and pixel() turn the
 * rows over. With double buffering the pixels come from the back buffer, so a picture must be
 * taken before swap().
 */
#include "support/gl_window.h"

#include "base/options.h"
#include "render/frame.h"
#include "render/gl.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace zv::test {

namespace {

screen_picture read_pixels(int left, int bottom, int width, int height) {
    screen_picture picture{width, height, {}};
    std::vector<std::array<GLubyte, 4>> row(width);
    // Goes from the highest GL row down, so the top row is stored first.
    for (int y = bottom + height - 1; y >= bottom; --y) {
        glReadPixels(left, y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (const auto& pixel : row) {
            picture.pixels.push_back({pixel[0], pixel[1], pixel[2]});
        }
    }
    return picture;
}

bool open_window(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // glewInit needs a current context, which exists only once the video mode is set.
    return SDL_SetVideoMode(width, height, 0, SDL_OPENGL) != nullptr && glewInit() == GLEW_OK;
}

} // namespace

gl_window::gl_window(int width, int height) : width_(width), height_(height) {
    const std::string& variable = display_.variable();
    // Keeps what follows the '=': "DISPLAY=:5" gives ":5". SDL reads it when the video starts, so
    // it must be set before open_window().
    setenv("DISPLAY", variable.substr(variable.find('=') + 1).c_str(), 1);
    if (!open_window(width, height)) {
        throw std::runtime_error(std::string("no GL window: ") + SDL_GetError());
    }
    set_option(opt::width, width);
    set_option(opt::height, height);
    init_gl_state();
}

gl_window::~gl_window() {
    SDL_Quit();
}

screen_picture gl_window::picture() const {
    return read_pixels(0, 0, width_, height_);
}

screen_color gl_window::pixel(int x, int y) const {
    return read_pixels(x, height_ - 1 - y, 1, 1).at(0, 0);
}

void gl_window::swap() const {
    SDL_GL_SwapBuffers();
    glFinish();
}

} // namespace zv::test
