// The four texture units that turn a normal map and a light vector into a lit, coloured pixel.
#pragma once

#include "render/fixed/bump_mesh.h"
#include "render/gl_objects.h"

namespace zv {

// The units that a mesh has to give coordinates to.
inline constexpr GLenum normal_map_unit = GL_TEXTURE0;
inline constexpr GLenum light_vector_unit = GL_TEXTURE1;
inline constexpr GLenum color_map_unit = GL_TEXTURE2;

class bump_combiners {
public:
    // Whether the card has the extensions for them.
    static bool supported();

    bump_combiners();

    // Between these two, pixels are normal . light x colour texture x draw colour.
    void enable(bump_textures textures);
    void disable() const;

private:
    gl_texture normalization_cube_map_;
    // A unit works only while it has a texture, even if it multiplies by nothing but a constant.
    gl_texture bump_color_texture_;
};

} // namespace zv
