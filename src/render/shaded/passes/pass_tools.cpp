/*
 * Brings together what passes need to draw the floor and the items: colours taken from the world
 * settings, the floor's geometry, the common GL state and the placing of an item. The settings and
 * options are read at each call, so a change takes effect with the next draw. Items are placed
 * through load_model_matrix(), which leaves texture unit 0 active and the modelview matrix
 * selected, and the other helpers keep to that.
 */
#include "render/shaded/passes/pass_tools.h"

#include "base/options.h"
#include "render/fixed/transforms.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/textures/texture.h"
#include "render/world_look.h"

#include <algorithm>
#include <numbers>

namespace zv {
namespace {

// Keeps the division in fog_uniform() finite when the fog distance is zero.
constexpr float shortest_fog_distance = 0.001F;

// The z of "konstant" that makes a program mirror its vertices.
constexpr float mirroring = -2;

// The part of the floor around the fighters is a square of its own, which keeps its interpolation exact.
constexpr auto floor_vertices = [] {
    constexpr float inner = 100;
    constexpr float outer = 20000;
    constexpr std::array<vec3, 4> corners{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};
    // One inner quad and four around it, at six vertices each, make 30.
    std::array<build_vertex, 30> vertices{};
    auto next = vertices.begin();
    const auto add_quad = [&](vec3 a, vec3 b, vec3 c, vec3 d) {
        // Splits the quad along its diagonal into the triangles a, b, c and c, d, a, which wind
        // the same way.
        for (const vec3 corner : {a, b, c, c, d, a}) {
            *next++ = {corner, {0, 0, 1}, {}};
        }
    };
    add_quad(corners[0] * inner, corners[1] * inner, corners[2] * inner, corners[3] * inner);
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const vec3 from = corners[side];
        // The remainder closes the ring: side 3 runs from corner 3 back to corner 0.
        const vec3 to = corners[(side + 1) % corners.size()];
        add_quad(from * inner, from * outer, to * outer, to * inner);
    }
    return vertices;
}();

} // namespace

rgba fog_uniform() {
    const world_look& look = world_shader_settings;
    const float distance = std::max(look.fog_distance, shortest_fog_distance);
    // The rate is negative and shrinks with distance: a fog distance of 10 gives about -0.144.
    return with_alpha(look.background_color, -1 / (distance * std::numbers::ln2_v<float>));
}

vec3 sunlit_floor_share() {
    const world_look& look = world_shader_settings;
    // The floor's normal is (0, 0, 1), so the z of the light direction is the cosine that weakens
    // a low sun.
    return tinted(look.floor_color, look.sunshine_color * look.sun_light_dir.z);
}

vec3 lit_floor_color() {
    const world_look& look = world_shader_settings;
    return tinted(look.floor_color, look.ambient_color) + sunlit_floor_share();
}

void reset_shaded_gl_state() {
    for (const GLenum feature : {GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_LIGHTING,
                                 GL_LINE_SMOOTH, GL_POLYGON_SMOOTH, GL_ALPHA_TEST, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    // Blending is on by default, so a pass that draws opaque things has to switch it off itself.
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) {
        glEnable(feature);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    unbind_mesh_arrays();
    load_model_matrix({}, {});
}

void cut_out_transparent_texels() {
    glEnable(GL_ALPHA_TEST);
    // The comparison is strict: an alpha of exactly 0.5 is cut out.
    glAlphaFunc(GL_GREATER, 0.5F);
}

void bind_texture_unit(int unit, GLuint texture_name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_name);
    // Back to unit 0, so that later texture calls which name no unit act there.
    glActiveTexture(GL_TEXTURE0);
}

void load_model_matrix(const Matrix3& scaled_rotation, vec3 position) {
    // Each texture unit has a matrix of its own, and the programs read the one of unit 0.
    glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixf(body_matrix(scaled_rotation, position).data());
    glMatrixMode(GL_MODELVIEW);
}

void load_model_matrix_mirrored(const Matrix3& scaled_rotation, vec3 position) {
    constexpr Matrix3 mirror{{1, 0, 0, 0, 1, 0, 0, 0, -1}};
    load_model_matrix(scaled_rotation.multiply(mirror), mirror.transform(position));
}

void draw_floor_plane() {
    draw_triangles(floor_vertices);
}

bool floor_reflects() {
    return option_on(opt::reflection);
}

floor_side_scope::floor_side_scope(floor_side side) {
    const bool mirrored = side == floor_side::mirrored;
    // A reflection turns counter-clockwise faces clockwise. Without the switch, culling would
    // remove the faces that should be seen.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
    if (floor_reflects()) {
        const std::array<GLdouble, 4> kept_side{0, 0, mirrored ? -1.0 : 1.0, 0};
        glClipPlane(GL_CLIP_PLANE0, kept_side.data());
        glEnable(GL_CLIP_PLANE0);
    }
}

floor_side_scope::~floor_side_scope() {
    // Disabling a plane that was not enabled has no effect in GL, so the option need not be asked
    // again.
    glDisable(GL_CLIP_PLANE0);
    glFrontFace(GL_CCW);
}

bool has_picture(const draw_item& item) {
    return item.textured && is_loaded(item.textures.color);
}

void place_item(const shader_program& program, const draw_item& item, floor_side side) {
    program.set(uniform::konstant, {item.stretch, 0, side == floor_side::mirrored ? mirroring : 0}, 0);
    load_model_matrix(item.scaled_rotation, item.position);
}

void draw_item_surface(const shader_program& program, const draw_item& item, rgba tint, floor_side side) {
    // Opacities multiply: an item at 0.8 under a tint of 0.5 is drawn at 0.4.
    const rgba color = with_alpha(tinted(item.color.rgb(), tint.rgb()), item.color.a * tint.a);
    glColor4fv(color.data());
    program.set(uniform::globalcolor, color);
    place_item(program, item, side);
    draw_ordinary_mesh((side == floor_side::mirrored ? item.medium_mesh : item.high_mesh)->ordinary);
}

// Numbers items by their place in the draw list, from 1 to 255, so that 0 stays free: item 0 gets
// 1, item 254 gets 255, and item 255 starts again at 1. The item must be an element of the draw
// list itself, not a copy, because its address gives the index.
int stencil_number(const draw_item& item) {
    return static_cast<int>((&item - draw_list().data()) % all_stencil_bits) + 1;
}

} // namespace zv
