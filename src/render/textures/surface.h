// SDL surfaces on their way to becoming textures.
#pragma once

#include "base/vector.h"
#include "render/gl.h"

#include <SDL.h>

#include <memory>

namespace zv {

struct surface_deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using surface_ptr = std::unique_ptr<SDL_Surface, surface_deleter>;

// A transparent surface of red, green, blue and alpha bytes; null when memory is short.
surface_ptr make_rgba_surface(int width, int height);

// Uploads a surface of 1 to 4 bytes a pixel into the texture, with linear filtering.
void surface_to_texture(const SDL_Surface& surface, GLuint texture_name);

// The value of a pixel in the surface's format; 0 outside the surface.
Uint32 surface_get_pixel(const SDL_Surface& surface, int x, int y);

// The rest take surfaces of 32 bits.

// Makes every pixel transparent white, so that filtering leaves no dark fringes.
void surface_clear(SDL_Surface& surface);
// Weakens the alpha from top to bottom, by up to the given share.
void surface_fade_alpha(SDL_Surface& surface, float share);
// Gives every pixel the colour and keeps its alpha.
void surface_recolour(SDL_Surface& surface, vec3 color);
// Copies what is not transparent, alpha and all. Where two pictures overlap the more opaque pixel stays.
void surface_stamp(const SDL_Surface& source, SDL_Surface& target, int x, int y);

} // namespace zv
