/*
 * Turns drops that hit the floor into lasting stains. stain_floor paints a splat and smaller
 * splashes into `patches`, which holds them as stamps until draw_floor_stains adds them to the
 * stain target. The stained cells are then drawn from that target in each call, with or without
 * new stamps. Patches and target describe the same stains, so clear_floor_stains empties both
 * while shaders are active.
 */
#include "render/shaded/floor_stains.h"

#include "base/checks.h"
#include "base/math/ranmar.h"
#include "base/options.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/render_targets.h"
#include "render/shaded/renderer.h"
#include "render/shaded/stain_patches.h"

#include <algorithm>

namespace zv {

namespace {

// Far beyond any fight and any drop.
constexpr float farthest_stain = 3900;
constexpr float largest_drop = 1;

// How a drop's velocity draws its splat out.
constexpr float smear_per_speed = 0.2f;
// The cap is reached at a speed of 10.
constexpr float longest_smear = 2;

// In extents of the stain.
constexpr float splat_radius = 1.2f;
constexpr float splash_radius = 0.4f;
constexpr float splash_scatter = 2.5f;
constexpr int splash_count = 8;

stain_patches patches;

// The stamps must not be empty, since front() is read. The pointers are client addresses, so no
// array buffer may be bound. Texture coordinates and normals carry the local position and the
// velocity to the shader.
void add_stamps_to_target(std::span<const stamp_vertex> stamps) {
    bind_render_target(stain_target);
    roles.prog_stain->use();
    glEnable(GL_BLEND);
    // Adds to what the target already holds, so that stains build up over the frames.
    glBlendFunc(GL_ONE, GL_ONE);
    glVertexPointer(3, GL_FLOAT, sizeof(stamp_vertex), &stamps.front().clip_position);
    glTexCoordPointer(3, GL_FLOAT, sizeof(stamp_vertex), &stamps.front().local_position);
    glNormalPointer(GL_FLOAT, sizeof(stamp_vertex), &stamps.front().velocity);
    draw_client_arrays({GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY}, stamps.size());
    // The target has to be released before draw_stained_cells reads it as a texture.
    bind_window_target();
}

void draw_stained_cells(std::span<const floor_patch_vertex> cells) {
    roles.prog_stain_copy->use();
    glDisable(GL_BLEND);
    bind_texture_unit(0, render_target_at(stain_target).color.name());
    glVertexPointer(3, GL_FLOAT, sizeof(floor_patch_vertex), &cells.front().position);
    glTexCoordPointer(2, GL_FLOAT, sizeof(floor_patch_vertex), &cells.front().uv);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(floor_patch_vertex), &cells.front().color);
    draw_client_arrays({GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY}, cells.size());
}

} // namespace

void stain_floor(vec3 position, vec3 velocity, float size, vec3 color) {
    // Refused drops leave before the splashes, so they take no numbers from floor_rng; an accepted
    // drop takes sixteen here.
    if (!is_bounded(position, farthest_stain) || !is_bounded(velocity) || !is_positive_size(size) ||
        size > largest_drop) {
        return;
    }
    const float smear_length = std::min(vec_length(velocity) * smear_per_speed, longest_smear);
    // At speed 5 the smear is 1 long, so a drop of size 0.1 gets an extent of 0.15, a splat radius
    // of 0.18 and a splash radius of 0.06.
    const float extent = (smear_length / 2 + 1) * size;
    vec3 smear = velocity.normalized() * smear_length;
    // Flattened only after the length is applied, so a steep fall leaves a short smear but keeps
    // the extent of its full speed.
    smear.z = 0;
    patches.paint_floor_patch(position, smear, extent * splat_radius, color);
    for (int splash = 0; splash < splash_count; ++splash) {
        // The random part spreads the splashes around the smear's direction, and a longer smear
        // throws them farther ahead.
        const vec3 way = smear + vec3{floor_rng.next() - 0.5f, floor_rng.next() - 0.5f, 0};
        patches.paint_floor_patch(position + way * (extent * splash_scatter), way * 2, extent * splash_radius,
                                  color);
    }
}

void clear_floor_stains() {
    patches.clear();
    if (shaders_active) {
        clear_render_target(stain_target);
        bind_window_target();
    }
}

void draw_floor_stains() {
    if (!option_on(opt::bloodstains)) {
        // Stamps that are waiting are neither drawn nor forgotten while the option is off.
        return;
    }
    if (!patches.stain_vertices().empty()) {
        add_stamps_to_target(patches.stain_vertices());
        // A stamp left in the list would be added again in the next frame and grow stronger each
        // time.
        patches.forget_stamps();
    }
    if (const auto cells = patches.floor_patch_vertices(); !cells.empty()) {
        draw_stained_cells(cells);
    }
}

} // namespace zv
