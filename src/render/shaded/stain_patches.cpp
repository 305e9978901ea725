/*
 * Gives each stained floor cell of each colour its own small square, a patch, in the shared stain
 * target. paint_floor_patch finds the cells that a drop touches and queues a stamp in the patch of
 * each, while floor_patch_vertices supplies the floor squares that show those patches. Both go
 * through floor_patch_map_, which ties a cell to its slot. The squares are rebuilt lazily, when a
 * new cell has appeared since the last call.
 */
#include "render/shaded/stain_patches.h"

#include "base/format.h"
#include "render/shaded/render_targets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zv {

namespace {

constexpr int patches_per_side = 64;
// 64 * 64 - 1 = 4095.
constexpr int last_slot = patches_per_side * patches_per_side - 1;
constexpr float patch_side = 1.0f / patches_per_side;

// The corner of each slot's patch in the stain target.
constexpr auto init_floor_patches() {
    std::array<texture_point, last_slot + 1> corners;
    for (int slot = 0; slot <= last_slot; ++slot) {
        const int row = slot / patches_per_side;
        const int column = slot % patches_per_side;
        corners[slot] = {static_cast<float>(column) * patch_side, static_cast<float>(row) * patch_side};
    }
    return corners;
}

constexpr auto floor_patch_table = init_floor_patches();
// The exact comparison works because 1/64 is a power of two: 63/64 + 1/64 is 1 without rounding.
static_assert(floor_patch_table.back().v + patch_side == 1, "init_floor_patches bug");

// A patch leaves out its outermost texels, so that filtering does not reach into its neighbours.
constexpr float patch_inset = static_cast<float>(patches_per_side) / stain_target_side;

constexpr float reach_per_radius = 1.3f;
constexpr float slope_step = 0.03f;
constexpr float stamp_depth = 0.5f;

// Rounds down rather than towards zero, so that -0.5 cells falls in cell -1 and not in cell 0 with
// +0.5.
int cell_index(float coordinate) {
    return static_cast<int>(std::floor(coordinate / stain_patches::cell_size));
}

// Where a point of a patch, 0 to 1 each way, lies in the stain target.
texture_point point_in_patch(int slot, float x, float y) {
    const texture_point corner = floor_patch_table[slot];
    return {corner.u + x * patch_side, corner.v + y * patch_side};
}

} // namespace

void stain_patches::paint_floor_patch(vec3 position, vec3 velocity, float radius, vec3 color) {
    // The packed colour is part of the cell's key, so two colours on the same spot of floor take
    // two patches.
    const rgba8 packed = color_to_rgba8(with_alpha(color));
    const float reach = radius * reach_per_radius;
    for (int row = cell_index(position.y - reach); row <= cell_index(position.y + reach); ++row) {
        for (int column = cell_index(position.x - reach); column <= cell_index(position.x + reach);
             ++column) {
            add_stamp({packed, row, column}, position, velocity, reach);
        }
    }
}

std::span<const floor_patch_vertex> stain_patches::floor_patch_vertices() {
    if (rebuild_due_) {
        rebuild_floor_patch_vertices();
    }
    // The span points into cell_vertices_, so it is good only until the next rebuild or clear().
    return cell_vertices_;
}

void stain_patches::clear() {
    floor_patch_map_.clear();
    floor_patch_count_ = 0;
    stamps_.clear();
    cell_vertices_.clear();
}

// When the patches run out, the newest cells share those of the oldest.
int stain_patches::slot_of(const cell_key& cell) {
    const auto [entry, is_new] = floor_patch_map_.try_emplace(cell);
    if (is_new) {
        // Slots are handed out from 1 to 4095, since the count is raised before use; slot 0 stays
        // free. After 4095 the count restarts, and the next new cell gets slot 1 while the old
        // cell keeps its entry.
        if (floor_patch_count_ == last_slot) {
            print_error("Floor patch buffer overflow\n");
            floor_patch_count_ = 0;
        }
        entry->second = ++floor_patch_count_;
        rebuild_due_ = true;
    }
    return entry->second;
}

void stain_patches::add_stamp(const cell_key& cell, vec3 position, vec3 velocity, float reach) {
    const int slot = slot_of(cell);
    // In cells, from the corner of this one.
    const float middle_x = position.x / cell_size - static_cast<float>(cell.column);
    const float middle_y = position.y / cell_size - static_cast<float>(cell.row);
    const float extent = reach / cell_size;
    for (const texture_point corner : square_corners) {
        // Cuts the stamp at the border of the cell; the neighbouring cell's stamp draws the rest.
        // With a middle of 0.9 and an extent of 0.3 the stamp runs from 0.6 to 1, not 1.2. Its
        // right edge then gets the coordinate (1 - 0.9) / 0.3 = 0.33 in place of 1, so the shape
        // is cropped and not squeezed.
        const float x = std::clamp(middle_x + (2 * corner.u - 1) * extent, 0.0f, 1.0f);
        const float y = std::clamp(middle_y + (2 * corner.v - 1) * extent, 0.0f, 1.0f);
        const texture_point place = point_in_patch(slot, x, y);
        // Turns 0 to 1 in the target into the -1 to 1 of clip space.
        stamps_.push_back({{2 * place.u - 1, 2 * place.v - 1, stamp_depth},
                           velocity,
                           {(x - middle_x) / extent, (y - middle_y) / extent, slope_step}});
    }
}

void stain_patches::rebuild_floor_patch_vertices() {
    rebuild_due_ = false;
    cell_vertices_.clear();
    // A patch is 2048 / 64 = 32 texels wide, so the inset of 64 / 2048 = 0.03125 is one texel.
    // Edge 0 becomes 0.03125 and edge 1 becomes 0.96875.
    const auto inset = [](float edge) { return std::lerp(patch_inset, 1 - patch_inset, edge); };
    for (const auto& [cell, slot] : floor_patch_map_) {
        for (const auto [x, y] : square_corners) {
            const vec3 corner{static_cast<float>(cell.column) + x, static_cast<float>(cell.row) + y, 0};
            cell_vertices_.push_back(
                {corner * cell_size, cell.color, point_in_patch(slot, inset(x), inset(y))});
        }
    }
}

} // namespace zv
