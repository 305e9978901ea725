/*
 * Turns each drop of the blood buffer into a square whose vertices also carry the drop's velocity
 * and its neighbours, and draws the squares with prog_blood. draw_mirrored_blood() has to run
 * first in a frame, even where the floor reflects nothing, because it fills the shared vertex list
 * that draw_blood_particles() draws later. If the option is off or the program is missing, the
 * list stays empty and both draw nothing.
 */
#include "render/shaded/passes/fluid_blood.h"

#include "base/options.h"
#include "render/shaded/blood_buffer.h"
#include "render/shaded/bounded_list.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/world_look.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

constexpr std::size_t max_drawn_drops = 600;
constexpr float top_speed = 15;
constexpr float lowest_speed = 0.01f;

// A square reaches this many radii from the middle of its drop.
constexpr float square_reach = 2;

// What one set of texture coordinates carries. As it starts, it stands for a neighbour that is missing.
struct sized_vector {
    // The size must directly follow the vector: GL reads the two as one set of four floats.
    vec3 vector;
    float size = 0.01f;
};

// The vertices of one square differ in `corner` alone, which travels in the normal array. GL steps
// through the list by the size of this struct.
struct blood_vertex {
    vec3 corner;
    vec3 position;
    // The velocity of the drop, then the positions of the three neighbours that it merges with.
    std::array<sized_vector, 4> texture_sets;
    rgba8 color{};
};

bounded_list<blood_vertex, max_drawn_drops * square_corners.size()> vertices;

// Caps the speed but keeps the direction: a speed of 30 is scaled by 0.5 to 15, while 5 stays as
// it is. A drop almost at rest gets a tiny velocity along x, which also avoids dividing by zero.
vec3 limited_velocity(vec3 velocity) {
    const float speed = vec_length(velocity);
    return speed < lowest_speed ? vec3{lowest_speed, 0, 0} : velocity * std::min(top_speed / speed, 1.0f);
}

sized_vector place_of(const blood_particle* neighbour) {
    return neighbour == nullptr ? sized_vector{} : sized_vector{neighbour->position, neighbour->size};
}

void add_square(const blood_particle& drop) {
    // The square is sized for the largest of the drop and its four neighbours. The one after next
    // counts here alone; no texture set carries it.
    const float largest =
        std::max({drop.size, place_of(drop.before_previous).size, place_of(drop.previous).size,
                  place_of(drop.next).size, place_of(drop.after_next).size});
    blood_vertex vertex{.position = drop.position,
                        .texture_sets = {{{limited_velocity(drop.velocity), drop.size},
                                          place_of(drop.previous),
                                          place_of(drop.next),
                                          place_of(drop.before_previous)}},
                        .color = drop.color};
    for (const texture_point corner : square_corners) {
        // If the largest size is 0.5, the corners lie at -1 and 1 on both axes.
        vertex.corner = vec3{2 * corner.u - 1, 2 * corner.v - 1, 0} * (largest * square_reach);
        vertices.push(vertex);
    }
}

// Serves both to enable and to disable the arrays, so the same units are switched each time. Ends
// with client unit 0 selected, which other code setting texture coordinates may expect.
void set_texture_sets(const blood_vertex& first, void (*switch_array)(GLenum)) {
    for (std::size_t set = 0; set < first.texture_sets.size(); ++set) {
        glClientActiveTexture(GL_TEXTURE0 + set);
        glTexCoordPointer(4, GL_FLOAT, sizeof(blood_vertex), &first.texture_sets[set]);
        switch_array(GL_TEXTURE_COORD_ARRAY);
    }
    glClientActiveTexture(GL_TEXTURE0);
}

vec3 light_in_eye_space() {
    Matrix4 camera;
    glGetFloatv(GL_MODELVIEW_MATRIX, camera.data());
    // Subtracting the transformed origin removes the camera's translation and leaves a pure
    // direction.
    return (camera.transformPoint({1, 1, 0}) - camera.transformPoint({})).normalized();
}

void draw_squares(rgba tint, float move) {
    const shader_program& program = *roles.prog_blood;
    program.use();
    program.set(uniform::mirrorcolor, tint);
    program.set(uniform::move, move);
    program.set(uniform::lightdir, light_in_eye_space(), move);

    // Callers check that the list is not empty, as front() needs an entry. The pointers lead into
    // the list itself, so it must not change before the draw.
    const blood_vertex& first = vertices.entries().front();
    glVertexPointer(3, GL_FLOAT, sizeof(blood_vertex), &first.position);
    glNormalPointer(GL_FLOAT, sizeof(blood_vertex), &first.corner);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(blood_vertex), &first.color);
    set_texture_sets(first, glEnableClientState);
    draw_client_arrays({GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY}, vertices.entries().size());
    set_texture_sets(first, glDisableClientState);
    reset_shaded_gl_state();
}

} // namespace

void draw_mirrored_blood() {
    // Clearing comes before the early return, or the drops of an earlier frame would still be
    // drawn once the option is off.
    vertices.clear();
    if (!option_on(opt::fluid) || roles.prog_blood == nullptr) {
        return;
    }
    for (const blood_particle& drop : blood_buffer()) {
        add_square(drop);
    }
    if (floor_reflects() && !vertices.entries().empty()) {
        const matrix_scope scope;
        glScalef(1, 1, -1);
        // The reset at the end of draw_squares() turns depth writes on again.
        glDepthMask(GL_FALSE);
        draw_squares(with_alpha(world_shader_settings.mirror_color), 0);
    }
}

void draw_blood_particles(float move) {
    if (!vertices.entries().empty()) {
        glDisable(GL_BLEND);
        draw_squares({1, 1, 1, 0.5f}, move);
    }
}

} // namespace zv
