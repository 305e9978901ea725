/*
 * Reads and changes SDL surfaces pixel by pixel in memory and uploads them as GL textures. Fading,
 * recolouring and stamping all go through color_at and put_color, which translate between a
 * pixel's stored bits and its four channels, so none of them depends on the order of the channels.
 */
#include "render/textures/surface.h"

#include "render/textures/upload.h"

#include <cstring>

namespace zv {

namespace {

constexpr Uint32 low_byte = 0xff;

Uint8* pixel_address(const SDL_Surface& surface, int x, int y) {
    // The pitch is the length of a row in bytes with its padding, which may be more than the width
    // times the pixel size. Nothing is checked here, so x and y must lie inside the surface.
    return static_cast<Uint8*>(surface.pixels) + y * surface.pitch + x * surface.format->BytesPerPixel;
}

bool contains(const SDL_Surface& surface, int x, int y) {
    return x >= 0 && x < surface.w && y >= 0 && y < surface.h;
}

struct surface_color {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
};

surface_color color_at(const SDL_Surface& surface, int x, int y) {
    surface_color color;
    SDL_GetRGBA(surface_get_pixel(surface, x, y), surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

void put_color(SDL_Surface& surface, int x, int y, surface_color color) {
    const Uint32 value = SDL_MapRGBA(surface.format, color.r, color.g, color.b, color.a);
    // Writes four bytes whatever the format, so with smaller pixels it would run into the next
    // one.
    std::memcpy(pixel_address(surface, x, y), &value, sizeof value);
}

// `changed` gives the new colour from the old one and its row.
template <class Change>
void change_pixels(SDL_Surface& surface, Change changed) {
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            put_color(surface, x, y, changed(color_at(surface, x, y), y));
        }
    }
}

GLenum surface_format(const SDL_PixelFormat& format) {
    // The red mask tells the channel order: four bytes with red in 0xff take the format of
    // pixel_format, but with red in 0xff0000 they go up as GL_BGRA.
    if (format.BytesPerPixel < rgb_components || format.Rmask == low_byte) {
        return pixel_format(format.BytesPerPixel);
    }
    return format.BytesPerPixel == rgba_components ? GL_BGRA : GL_BGR;
}

} // namespace

surface_ptr make_rgba_surface(int width, int height) {
    surface_ptr surface(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, low_byte, low_byte << 8,
                                             low_byte << 16, low_byte << 24));
    if (surface) {
        // SDL hands the surface out filled with zeros, which is transparent black, so it has to be
        // cleared to transparent white.
        surface_clear(*surface);
    }
    return surface;
}

void surface_clear(SDL_Surface& surface) {
    SDL_FillRect(&surface, nullptr, SDL_MapRGBA(surface.format, full_channel, full_channel, full_channel, 0));
}

void surface_to_texture(const SDL_Surface& surface, GLuint texture_name) {
    glBindTexture(GL_TEXTURE_2D, texture_name);
    set_texture_filter(texture_filter::linear);
    glTexImage2D(GL_TEXTURE_2D, 0, surface.format->BytesPerPixel, surface.w, surface.h, 0,
                 surface_format(*surface.format), GL_UNSIGNED_BYTE, surface.pixels);
}

Uint32 surface_get_pixel(const SDL_Surface& surface, int x, int y) {
    // Pixels of fewer than four bytes fill only part of the value; the rest must be 0.
    Uint32 value = 0;
    if (contains(surface, x, y)) {
        std::memcpy(&value, pixel_address(surface, x, y), surface.format->BytesPerPixel);
    }
    return value;
}

void surface_fade_alpha(SDL_Surface& surface, float share) {
    // With 64 rows and a share of 0.5, row 0 keeps its alpha and row 32 keeps three quarters of
    // it, so 200 becomes 150. The last row stops just short of the full share.
    const float fade_per_row = share / static_cast<float>(surface.h);
    change_pixels(surface, [fade_per_row](surface_color color, int row) {
        color.a = static_cast<Uint8>(color.a * (1 - static_cast<float>(row) * fade_per_row));
        return color;
    });
}

void surface_recolour(SDL_Surface& surface, vec3 color) {
    change_pixels(surface, [color](surface_color old, int) {
        return surface_color{channel_byte(color.x), channel_byte(color.y), channel_byte(color.z), old.a};
    });
}

// SDL's own blit would leave the target's alpha as it is.
void surface_stamp(const SDL_Surface& source, SDL_Surface& target, int x, int y) {
    for (int row = 0; row < source.h; ++row) {
        for (int column = 0; column < source.w; ++column) {
            const surface_color color = color_at(source, column, row);
            // The bounds test comes first and clips a stamp that hangs over an edge, also for
            // negative x or y. With equal alphas the target keeps its pixel, so a source alpha of
            // 0 never gets copied.
            if (contains(target, x + column, y + row) && color.a > color_at(target, x + column, y + row).a) {
                put_color(target, x + column, y + row, color);
            }
        }
    }
}

} // namespace zv
