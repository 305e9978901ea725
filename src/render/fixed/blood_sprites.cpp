#include "render/fixed/blood_sprites.h"

#include "base/options.h"
#include "render/draw_color.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/resources.h"
#include "render/fixed/transforms.h"
#include "render/shaded/blood_buffer.h"
#include "render/shaded/floor_stains.h"
#include "render/shaded/renderer.h"

namespace zv {

namespace {

// The sprite's disc is cut out of its quad at this opacity.
constexpr float sprite_edge_alpha = 0.5f;

Matrix3 billboard_matrix;

} // namespace

void begin_blood_drops() {
    set_blending(blending::normal);
    glDepthMask(GL_TRUE);
    glDisable(GL_LIGHTING);
    billboard_matrix = camera_facing_rotation();
}

void bind_blood_sprite() {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, sprite_edge_alpha);
    enable_texture(fixed_resources.blood_sprite_texture.name());
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

void end_blood_sprites() {
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    disable_texture();
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
}

void draw_blood_drop(const dvec3& position, const dvec3& velocity, float size) {
    if (shaders_active && option_on(opt::fluid)) {
        add_blood_particle(to_vec3(position), to_vec3(velocity), size);
    } else {
        draw_blood_billboard(to_vec3(position), size);
    }
}

void draw_blood_billboard(vec3 position, float size) {
    const auto& shapes = fixed_resources.shape_lists;
    push_body_transform(position, billboard_matrix.scaled(size));
    glColor4fv(draw_color.data());
    call_list(shaders_active ? shapes.coarse_disc : shapes.quad);
    glPopMatrix();
}

bool try_stain_floor(const dvec3& position, const dvec3& velocity, float size, vec3 color) {
    if (!shaders_active || !option_on(opt::bloodstains)) {
        return false;
    }
    stain_floor(to_vec3(position), to_vec3(velocity), size, color);
    return true;
}

} // namespace zv
