/*
 * Reads the window's pixels back from OpenGL and saves them as BMP through SDL, or as PPM with a
 * hand-written header. Both formats start from read_window and end in one write of the complete
 * file. take_screenshot runs the BMP writer and the POV-Ray scene writer through one helper, which
 * gathers the paths that succeeded for a single message.
 */
#include "scene/export/screenshot.h"

#include "base/files.h"
#include "base/format.h"
#include "base/message_log.h"
#include "platform/clock.h"
#include "render/gl.h"
#include "render/textures/image.h"
#include "render/textures/surface.h"
#include "render/view.h"
#include "scene/export/povray.h"

#include <SDL.h>

namespace zv {

namespace {

// The window as red, green and blue bytes, top row first and without padding.
std::string read_window() {
    const std::size_t row_size = static_cast<std::size_t>(window_width()) * rgb_components;
    std::string bottom_up(row_size * window_height(), '\0');
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The default alignment pads rows to multiples of four: at a width of 5, each row of 15 bytes
    // would take 16 and the picture would overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, window_width(), window_height(), GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
    glPopClientAttrib();

    std::string pixels;
    // OpenGL hands over the bottom row first, so copying from the last row back turns the picture
    // upright.
    for (int row = window_height() - 1; row >= 0; --row) {
        pixels.append(bottom_up, row * row_size, row_size);
    }
    return pixels;
}

std::optional<std::string> encode_bmp(std::string pixels, int width, int height) {
    constexpr std::size_t room_for_header = 1024;
    constexpr std::size_t row_alignment = 4;
    // The surface borrows the pixels instead of copying them, so the string has to outlive it.
    const surface_ptr surface(SDL_CreateRGBSurfaceFrom(pixels.data(), width, height, 8 * rgb_components,
                                                       width * rgb_components, 0xff, 0xff00, 0xff0000, 0));
    // BMP rows are padded to a multiple of four bytes, so four spare bytes a row are enough.
    std::string bytes(room_for_header + pixels.size() + row_alignment * height, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    // The final 0 keeps SDL from closing the stream, whose position is still needed below and
    // which its owner frees.
    if (!surface || !stream || SDL_SaveBMP_RW(surface.get(), stream.get(), 0) != 0) {
        return std::nullopt;
    }
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

bool write_image(const std::string& path, std::string_view bytes) {
    if (!write_file_atomically(path, bytes)) {
        print_error("cannot open %s for writing\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool write_bmp(const std::string& path) {
    const std::optional<std::string> bytes = encode_bmp(read_window(), window_width(), window_height());
    if (!bytes) {
        print_error("%s: %s\n", path.c_str(), SDL_GetError());
    }
    return bytes && write_image(path, *bytes);
}

bool write_ppm(const std::string& path) {
    return write_image(path,
                       string_printf("P6\n%d %d\n255\n", window_width(), window_height()) + read_window());
}

bool save_screenshot(const std::string& path, image_format format) {
    return format == image_format::bmp ? write_bmp(path) : write_ppm(path);
}

void take_screenshot() {
    const std::tm now = local_time_now();
    const std::string stamp =
        string_printf("%02i-%02i-%02i-%02i", now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    std::string written;
    // A failure is reported at once and does not keep the other file from being tried.
    const auto save = [&](bool (*write)(const std::string&), const std::string& path) {
        if (write(path)) {
            written += " " + path;
        } else {
            show_system_message("Unable to write " + path);
        }
    };
    save(write_bmp, string_printf("screenshots/screenshot-%s.bmp", stamp.c_str()));
    save(pov_write_scene, string_printf("raytrace/screenshot-%s.pov", stamp.c_str()));
    if (!written.empty()) {
        show_system_message("Wrote" + written);
    }
}

} // namespace zv
