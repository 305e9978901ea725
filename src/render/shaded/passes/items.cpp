/*
 * Draws a single item in one of three ways: its surface, its whole shadow volume, or the faces of
 * that volume. Each way first passes the item's stretch and model matrix through place_item(), so
 * the program must be in use before the call.
 */
#include "render/shaded/passes/items.h"

#include "render/shaded/meshes/gpu_mesh.h"
#include "render/shaded/meshes/welding.h"
#include "render/shaded/passes/pass_state.h"
#include "render/textures/texture.h"
#include "render/tint.h"

namespace zv {

namespace {

// The z of "konstant" that makes a program mirror its vertices.
constexpr float mirroring = -2;

// The model matrix is the same for both sides; the mirroring is left to the program, through z.
void place_item(const shader_program& program, const draw_item& item, floor_side side) {
    program.set(uniform::konstant, {item.stretch, 0, side == floor_side::mirrored ? mirroring : 0}, 0);
    load_model_matrix(item.scaled_rotation, item.position);
}

} // namespace

bool has_picture(const draw_item& item) {
    return item.textured && is_loaded(item.textures.color);
}

// Without a picture, unit 0 keeps the texture of an earlier draw.
void bind_picture(const draw_item& item) {
    if (has_picture(item)) {
        bind_texture_unit(0, item.textures.color->glName());
    }
}

void draw_item_surface(const shader_program& program, const draw_item& item, rgba tint, floor_side side) {
    const rgba color = tinted(item.color, tint);
    glColor4fv(color.data());
    program.set(uniform::globalcolor, color);
    place_item(program, item, side);
    draw_ordinary_mesh((side == floor_side::mirrored ? item.medium_mesh : item.high_mesh)->ordinary);
}

void draw_item_volume(const shader_program& program, const draw_item& item, floor_side side) {
    const gpu_mesh& volume = item.medium_mesh->shadow_volume;
    place_item(program, item, side);
    bind_mesh_plain_layout(volume);
    draw_bound_mesh(volume.index_count);
}

void draw_item_faces(const shader_program& program, const draw_item& item) {
    const gpu_mesh& volume = item.medium_mesh->shadow_volume;
    place_item(program, item, floor_side::above);
    bind_mesh_plain_layout(volume);
    // The faces come first in the index list. A closed shape of 12 triangles has 36 face indices
    // and 108 for its 18 edge quads, so 144 / 4 gives the 36 to draw.
    draw_bound_mesh(volume.index_count / shadow_indices_per_face_index);
}

} // namespace zv
