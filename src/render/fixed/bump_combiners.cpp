#include "render/fixed/bump_combiners.h"

#include "render/draw_color.h"
#include "render/textures/upload.h"

#include <array>
#include <cstdio>
#include <vector>

namespace zv {

namespace {

constexpr GLenum draw_color_unit = GL_TEXTURE3;
constexpr int cube_side = 32;

// A face of a cube map: the direction of its centre, and of its columns and rows.
struct cube_face {
    GLenum target;
    vec3 centre;
    vec3 across;
    vec3 down;
};

constexpr std::array<cube_face, 6> cube_faces{{
    {GL_TEXTURE_CUBE_MAP_POSITIVE_X, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {GL_TEXTURE_CUBE_MAP_POSITIVE_Y, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {GL_TEXTURE_CUBE_MAP_POSITIVE_Z, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
}};

// Each texel holds the unit vector that points at it.
void upload_face(const cube_face& face) {
    const auto from_middle = [](int index) { return (static_cast<float>(index) + 0.5f) * 2 / cube_side - 1; };
    std::vector<std::uint8_t> texels;
    for (int row = 0; row < cube_side; ++row) {
        for (int column = 0; column < cube_side; ++column) {
            const vec3 color = vec3f_to_color(face.centre + face.across * from_middle(column) +
                                              face.down * from_middle(row));
            texels.insert(texels.end(),
                          {channel_byte(color.x), channel_byte(color.y), channel_byte(color.z)});
        }
    }
    glTexImage2D(face.target, 0, GL_RGBA8, cube_side, cube_side, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
}

gl_texture make_normalization_cube_map() {
    gl_texture cube_map = gl_texture::create();
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_map.name());
    for (const cube_face& face : cube_faces) {
        upload_face(face);
    }
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return cube_map;
}

void enable_unit(GLenum unit, GLenum target, GLuint name, GLint mode) {
    glActiveTexture(unit);
    glBindTexture(target, name);
    glEnable(target);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

void disable_unit(GLenum unit, GLenum target) {
    glActiveTexture(unit);
    glBindTexture(target, 0);
    glDisable(target);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Has the active unit combine what the previous one gave with a source.
void combine(GLint operation, GLint source) {
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, operation);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, source);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PREVIOUS);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, source);
}

} // namespace

bool bump_combiners::supported() {
    return GLEW_ARB_multitexture && GLEW_ARB_texture_cube_map && GLEW_ARB_texture_env_combine &&
           GLEW_ARB_texture_env_dot3;
}

bump_combiners::bump_combiners() : normalization_cube_map_(make_normalization_cube_map()) {}

void bump_combiners::enable(bump_textures textures) {
    if (!bump_color_texture_) {
        std::fputs("gen textures \n", stdout);
        bump_color_texture_ = make_texture({2, 2, rgba_components}, texture_filter::nearest);
    }
    glDisable(GL_LIGHTING);
    // The draw colour's alpha comes in with the last unit, and must not count twice.
    glColor4f(1, 1, 1, 1);

    enable_unit(draw_color_unit, GL_TEXTURE_2D, bump_color_texture_.name(), GL_COMBINE);
    combine(GL_MODULATE, GL_CONSTANT);
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, draw_color.data());
    enable_unit(color_map_unit, GL_TEXTURE_2D, textures.color, GL_MODULATE);
    enable_unit(light_vector_unit, GL_TEXTURE_CUBE_MAP, normalization_cube_map_.name(), GL_COMBINE);
    combine(GL_DOT3_RGB, GL_TEXTURE);
    enable_unit(normal_map_unit, GL_TEXTURE_2D, textures.bump, GL_REPLACE);
}

void bump_combiners::disable() const {
    disable_unit(draw_color_unit, GL_TEXTURE_2D);
    disable_unit(color_map_unit, GL_TEXTURE_2D);
    disable_unit(light_vector_unit, GL_TEXTURE_CUBE_MAP);
    disable_unit(normal_map_unit, GL_TEXTURE_2D);
    glColor4fv(draw_color.data());
    glEnable(GL_LIGHTING);
}

} // namespace zv
