/*
 * Sets fixed-function blending, texturing, lighting and materials through small functions that
 * write straight to GL and restore nothing. What one of them sets therefore stays for the next
 * drawer, which has to set or undo what it cares about.
 */
#include "render/fixed/draw_state.h"

#include "render/draw_color.h"

namespace zv {

namespace {

// What a surface gives back of each kind of light, as multiples of its colour.
struct finish {
    float ambient;
    float diffuse;
    float shininess;
};

constexpr finish matt{.ambient = 2.5f, .diffuse = 0.425f, .shininess = 12.8f};
constexpr finish glossy{.ambient = 0.5f, .diffuse = 0.765f, .shininess = 25.6f};
constexpr rgba highlight{0.34f, 0.34f, 0.34f, 1};

// GL takes the alpha of a lit vertex from the diffuse material, so the colour's alpha goes there.
// A matt grey of 0.4 gets 0.4 x 2.5 = 1 ambient and 0.4 x 0.425 = 0.17 diffuse.
void set_finish(const finish& surface, rgba color) {
    set_material({.ambient = with_alpha(color.rgb() * surface.ambient),
                  .diffuse = with_alpha(color.rgb() * surface.diffuse, color.a),
                  .specular = highlight,
                  .shininess = surface.shininess});
}

} // namespace

void set_blending(blending blend) {
    glEnable(GL_BLEND);
    switch (blend) {
    case blending::normal:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case blending::additive:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    // This and absorb ignore alpha. Over a background of 0.8, a source of 0.25 leaves 0.2 here and
    // 0.6 with absorb.
    case blending::multiply:
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        break;
    case blending::absorb:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
        break;
    case blending::screen:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
        break;
    }
}

void enable_texture(GLuint name) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void disable_texture() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void use_fixed_pipeline() {
    // glUseProgram exists only from GL 2.0 on.
    if (GLEW_VERSION_2_0) {
        glUseProgram(0);
    }
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Later translations and rotations count on the model-view matrix being the selected one.
    glMatrixMode(GL_MODELVIEW);
}

void point_light_from(vec3 direction) {
    const float position[] = {direction.x, direction.y, direction.z, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

void set_material(const lighting_material& material) {
    glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient.data());
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular.data());
    glMaterialf(GL_FRONT, GL_SHININESS, material.shininess);
}

void set_material_lit(rgba color) {
    set_finish(matt, color);
}

void set_material_shiny(rgba color) {
    set_finish(glossy, color);
}

void set_lit_draw_state() {
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    set_material_lit(draw_color);
    if (draw_color.a < 1) {
        set_blending(blending::normal);
    }
    // Opaque colours are blended too, with whichever function was set last. Under blending::normal
    // an alpha of 1 covers fully, which is why drawers that choose another function set normal
    // again afterwards.
    glEnable(GL_BLEND);
}

} // namespace zv
