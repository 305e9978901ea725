// Which cell of the floor keeps its stains in which patch of the stain target.
#pragma once

#include "render/shaded/meshes/vertices.h"

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace zv {

// A corner of a splat within one patch.
struct stamp_vertex {
    vec3 clip_position;
    vec3 velocity;
    // From the middle of the splat, 1 at its edge; z is the step to the point that gives the slope.
    vec3 local_position;
};

// A corner of a stained cell.
struct floor_patch_vertex {
    vec3 position;
    rgba8 color{};
    texture_point uv;
};

class stain_patches {
public:
    static constexpr float cell_size = 0.24f;

    // Gives a patch to each cell under the splat that has none in this colour, and queues a stamp for each.
    void paint_floor_patch(vec3 position, vec3 velocity, float radius, vec3 color);

    // The triangles that have yet to be added to the stain target.
    std::span<const stamp_vertex> stain_vertices() const { return stamps_; }
    void forget_stamps() { stamps_.clear(); }

    // The triangles of the stained cells. They are laid out anew only after a cell was added.
    std::span<const floor_patch_vertex> floor_patch_vertices();

    void clear();

private:
    // Cells are laid out by colour, as the number r + 256 g + 65536 b, then by row and column. Where two
    // colours share a cell, the order decides which one is drawn over the other.
    struct cell_key {
        rgba8 color;
        int row;
        int column;

        std::uint32_t color_number() const {
            return color[0] | static_cast<std::uint32_t>(color[1]) << 8 |
                   static_cast<std::uint32_t>(color[2]) << 16;
        }

        friend bool operator<(const cell_key& a, const cell_key& b) {
            return std::tuple(a.color_number(), a.row, a.column) <
                   std::tuple(b.color_number(), b.row, b.column);
        }
    };

    int slot_of(const cell_key& cell);
    void add_stamp(const cell_key& cell, vec3 position, vec3 velocity, float reach);
    void rebuild_floor_patch_vertices();

    std::map<cell_key, int> floor_patch_map_;
    // The slot that was handed out last.
    int floor_patch_count_ = 0;
    bool rebuild_due_ = false;
    std::vector<stamp_vertex> stamps_;
    std::vector<floor_patch_vertex> cell_vertices_;
};

} // namespace zv
