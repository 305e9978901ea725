// The pictures of the interface.
#pragma once

#include "base/vector.h"
#include "render/textures/texture.h"

#include <array>
#include <string_view>

namespace zv {

// The rows of named_textures.
enum named_texture_row : int {
    texture_splat,
    texture_logo,
    texture_background,
    texture_header,
    texture_indicator,
    texture_avatar_shadow,
};

inline constexpr std::string_view named_texture_folder = "data/textures";

struct named_texture {
    // The file name without ".tga".
    std::string_view name;
    texture picture;
};

inline std::array<named_texture, 6> named_textures{
    {{"splatt1"}, {"logo"}, {"background"}, {"header"}, {"indicator"}, {"av_shadow"}}};

void load_named_textures();
void release_named_textures();

// These draw nothing for a row that does not exist.
void draw_named_texture(int row, float x, float y);
void draw_named_texture_scaled(int row, float x, float y, float scale);
void draw_named_texture_floor(int row, vec3 place, floor_blend blend);

} // namespace zv
