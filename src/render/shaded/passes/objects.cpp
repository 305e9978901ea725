/*
 * Draws the opaque items of the draw list in one pass and the translucent ones in another,
 * reflections first in both. For an opaque item a program is chosen by the textures that are
 * loaded, then it is given textures, occluders and colour before the mesh is drawn. Both passes
 * end in the common GL state, except that sunlight may follow the reset in the opaque one.
 */
#include "render/shaded/passes/objects.h"

#include "base/options.h"
#include "render/fixed/transforms.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/items.h"
#include "render/shaded/passes/occluders.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/passes/reflections.h"
#include "render/shaded/passes/sunlight.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/textures/texture.h"
#include "render/tint.h"
#include "render/world_look.h"

namespace zv {

namespace {

// The reflection of a ghost is drawn over the floor, not under it, and makes up for that with these.
constexpr float mirrored_ghost_brightness = 6;
constexpr float mirrored_ghost_opacity = 0.5f;

// Both the choice of program and the binding of textures ask this, so that they agree about an
// item.
bool has_bumps(const draw_item& item) {
    return item.textured && is_loaded(item.textures.bump) && option_on(opt::bumpmapping) &&
           roles.prog_bump != nullptr;
}

// Bumps take precedence over a picture, as the bump branch handles items with and without one. The
// lighting model holds pointers to members of `roles`, so the program is looked up at each draw;
// the member it names must not be null.
const shader_program& choose_object_program(const draw_item& item) {
    const lighting_model& model = *current_lighting_model;
    if (has_bumps(item)) {
        return item.generated_coordinates ? *roles.prog_bump_tcgen : *(roles.*model.bumped);
    }
    if (has_picture(item)) {
        return item.generated_coordinates ? *roles.prog_diffuse_tcgen : *(roles.*model.textured);
    }
    return *(roles.*model.plain);
}

void bind_surface_textures(const shader_program& program, const draw_item& item) {
    bind_picture(item);
    if (has_bumps(item)) {
        bind_texture_unit(1, item.textures.bump->glName());
        program.set(uniform::texture1, 1);
        // Tells the program whether unit 0 holds this item's picture, since bind_picture() may
        // have left another one there.
        program.set(uniform::use_texture0, has_picture(item) ? 1 : 0);
    }
    if (item.generated_coordinates) {
        program.set(uniform::rotmat, body_matrix(item.scaled_rotation.multiply(item.texture_rotation)));
    }
}

void draw_in_ambient_light(floor_side side, vec3 light) {
    const floor_side_scope scope{side};
    for_each_opaque_item([&](const draw_item& item) {
        const shader_program& program = choose_object_program(item);
        program.use();
        bind_surface_textures(program, item);
        // Follows use(), because it sets uniforms of the program in use.
        choose_occluders(item.position, program);
        draw_item_surface(program, item, with_alpha(light), side);
    });
}

// Expects prog_ghost to be in use. Ghosts are drawn in list order, without sorting by depth.
void draw_ghosts(floor_side side, rgba tint) {
    const floor_side_scope scope{side};
    for (const draw_item& item : draw_list()) {
        if (item.translucent()) {
            draw_item_surface(*roles.prog_ghost, item, tint, side);
        }
    }
}

} // namespace

void draw_objects_pass() {
    const world_look& look = world_shader_settings;
    glDisable(GL_BLEND);
    if (floor_reflects()) {
        draw_in_ambient_light(floor_side::mirrored, tinted(look.ambient_color, look.mirror_color));
    }
    if (frame_is_raytraced()) {
        draw_raytraced_objects();
    } else {
        // Comes after the reflections, which are therefore drawn without this alpha test. The
        // reset below ends it.
        cut_out_transparent_texels();
        draw_in_ambient_light(floor_side::above, look.ambient_color);
    }
    reset_shaded_gl_state();
    if (look.sharp_shadow) {
        draw_sunlight();
    }
}

void draw_translucent_objects() {
    roles.prog_ghost->use();
    // Ghosts are still tested against the depth of opaque objects, but leave none of their own, so
    // one ghost does not hide another.
    glDepthMask(GL_FALSE);
    if (floor_reflects()) {
        draw_ghosts(floor_side::mirrored,
                    with_alpha(world_shader_settings.mirror_color * mirrored_ghost_brightness,
                               mirrored_ghost_opacity));
    }
    draw_ghosts(floor_side::above, {1, 1, 1, 1});
    reset_shaded_gl_state();
}

} // namespace zv
