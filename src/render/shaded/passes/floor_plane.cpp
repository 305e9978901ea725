/*
 * Works out the floor's colours from world_shader_settings, draws its plane from vertices built at
 * compile time, and sets up the clipping and winding for drawing on one side of it. A
 * floor_side_scope writes fixed defaults when it ends instead of restoring what it found, so
 * scopes must not be nested.
 */
#include "render/shaded/passes/floor_plane.h"

#include "base/options.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/tint.h"
#include "render/world_look.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace zv {

namespace {

constexpr float shortest_fog_distance = 0.001f;

// The part of the floor around the fighters is a square of its own, which keeps its interpolation exact.
constexpr auto floor_vertices = [] {
    constexpr float inner = 100;
    constexpr float outer = 20000;
    constexpr std::array<vec3, 4> corners{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};
    std::array<build_vertex, 30> vertices{};
    auto next = vertices.begin();
    const auto add_quad = [&](vec3 a, vec3 b, vec3 c, vec3 d) {
        for (const vec3 corner : {a, b, c, c, d, a}) {
            *next++ = {corner, {0, 0, 1}, {}};
        }
    };
    add_quad(corners[0] * inner, corners[1] * inner, corners[2] * inner, corners[3] * inner);
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const vec3 from = corners[side];
        const vec3 to = corners[(side + 1) % corners.size()];
        // Side 0 runs from (-100, -100) out to (-20000, -20000), across to (20000, -20000) and
        // back to (100, -100), counter-clockwise from above like the inner square.
        add_quad(from * inner, from * outer, to * outer, to * inner);
    }
    return vertices;
}();

} // namespace

rgba fog_uniform() {
    const world_look& look = world_shader_settings;
    const float distance = std::max(look.fog_distance, shortest_fog_distance);
    // Two to the power of this rate times the distance is 1/e.
    return with_alpha(look.background_color, -1 / (distance * std::numbers::ln2_v<float>));
}

vec3 sunlit_floor_share() {
    const world_look& look = world_shader_settings;
    return tinted(look.floor_color, look.sunshine_color * look.sun_light_dir.z);
}

// Sharp shadows subtract sunlit_floor_share() again, which leaves the ambient part.
vec3 lit_floor_color() {
    const world_look& look = world_shader_settings;
    return tinted(look.floor_color, look.ambient_color) + sunlit_floor_share();
}

void draw_floor_plane() {
    draw_triangles(floor_vertices);
}

bool floor_reflects() {
    return option_on(opt::reflection);
}

floor_side_scope::floor_side_scope(floor_side side) {
    const bool mirrored = side == floor_side::mirrored;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    if (floor_reflects()) {
        // GL keeps points where the plane equation is not negative: z <= 0 for the mirrored side,
        // z >= 0 for the other. The modelview matrix of this moment is applied, so the camera must
        // be loaded already.
        const std::array<GLdouble, 4> kept_side{0, 0, mirrored ? -1.0 : 1.0, 0};
        glClipPlane(GL_CLIP_PLANE0, kept_side.data());
        glEnable(GL_CLIP_PLANE0);
    }
}

floor_side_scope::~floor_side_scope() {
    glDisable(GL_CLIP_PLANE0);
    glFrontFace(GL_CCW);
}

} // namespace zv
