#include "render/shaded/passes/reflections.h"

#include "base/options.h"
#include "render/shaded/bounded_list.h"
#include "render/shaded/meshes/gpu_mesh.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/passes/items.h"
#include "render/shaded/passes/occluders.h"
#include "render/shaded/passes/pass_state.h"
#include "render/shaded/passes/sky_textures.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/world_look.h"

#include <algorithm>

namespace zv {

namespace {

// As many as a mesh_index can tell apart.
constexpr std::size_t world_mesh_capacity = 65536;

// A shape whose centre is this near is the object itself.
constexpr float same_place = 0.001f;

// Rows that trace 1, 2, ... shapes of one type stand next to each other in the table.
struct tracer_family {
    item_shape type;
    shader_row first_row;
    std::size_t most_per_draw;
};

constexpr std::array<tracer_family, 3> tracer_families{{
    {item_shape::sphere, "sh_raytracespheres", 6},
    {item_shape::capsule, "sh_raytracecylinders", 4},
    {item_shape::box, "sh_raytraceboxes", 2},
}};

gpu_mesh world_mesh;
// Kept from frame to frame for its memory.
indexed_mesh<colored_vertex> world_mesh_source;

void use_with_surroundings(const shader_program& program) {
    program.use();
    program.set(uniform::fogcolor, fog_uniform());
    program.set(uniform::floorcolor, lit_floor_color(), 1);
}

void draw_lit_surface(const shader_program& program, const draw_item& item) {
    draw_item_surface(program, item, with_alpha(world_shader_settings.ambient_color));
}

// The stencil value that marks where an item is seen. Never 0, which is where none is.
int stencil_number(const draw_item& item) {
    return static_cast<int>((&item - draw_list().data()) % all_stencil_bits) + 1;
}

void draw_only_on(const draw_item& item) {
    glStencilFunc(GL_EQUAL, stencil_number(item), all_stencil_bits);
}

// Every object as a mirror of the floor and the sky, with its number in the stencil buffer.
void draw_numbered_mirrors() {
    const floor_side_scope scope{floor_side::above};
    const shader_program& program = program_of("sh_refbackground");
    use_with_surroundings(program);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for_each_opaque_item([&](const draw_item& item) {
        glStencilFunc(GL_ALWAYS, stencil_number(item), all_stencil_bits);
        draw_lit_surface(program, item);
    });
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void add_to_world_mesh(const draw_item& item) {
    auto& [vertices, indices] = world_mesh_source;
    const indexed_mesh<plain_vertex>& shape = item.low_mesh->ordinary.cpu_copy;
    if (vertices.size() + shape.vertices.size() > world_mesh_capacity ||
        indices.size() + shape.indices.size() > world_mesh_capacity) {
        return;
    }
    for (const mesh_index index : shape.indices) {
        indices.push_back(static_cast<mesh_index>(vertices.size() + index));
    }
    const rgba8 color = color_to_rgba8(item.color);
    for (const auto& [position, normal] : shape.vertices) {
        const vec3 stretched = position + vec3{0, 0, position.z < 0 ? -item.stretch : item.stretch};
        vertices.push_back({item.scaled_rotation.transform(stretched) + item.position,
                            item.scaled_rotation.transform(normal), color});
    }
}

void build_world_mesh() {
    world_mesh_source.vertices.clear();
    world_mesh_source.indices.clear();
    for_each_opaque_item([](const draw_item& item) {
        if (item.low_mesh != nullptr) {
            add_to_world_mesh(item);
        }
    });
    upload_mesh(world_mesh, world_mesh_source);
}

void bend_world_onto(item_shape shape, const shader_program& program) {
    use_with_surroundings(program);
    for_each_opaque_item([&](const draw_item& item) {
        if (item.shape == shape) {
            draw_only_on(item);
            program.set(uniform::reflectorsphere, item.position, vec_length(item.scaled_rotation.row(0)));
            program.set(uniform::capsule, item.scaled_rotation.column(2).normalized(), item.stretch + 1);
            draw_bound_mesh(world_mesh.index_count);
        }
    });
}

// The whole world, coarsely, in every round object.
void draw_reflectors() {
    bind_mesh_colored_layout(world_mesh);
    glFrontFace(GL_CW);
    bend_world_onto(item_shape::sphere, program_of("sh_reflection"));
    bend_world_onto(item_shape::capsule, program_of("sh_capsulereflection"));
    glFrontFace(GL_CCW);
}

// A box takes a run of uniforms: its colour, its bounding sphere, and then its planes.
void set_traced_box(const shader_program& program, uniform first, const raytrace_record& box) {
    program.set(first, box.color, 1);
    program.set(first + 1, box.centre, box.bounding_radius);
    const uniform first_plane = first + 2;
    for (std::size_t face = 0; face < box.planes.size(); ++face) {
        program.set(first_plane + face, box.planes[face].normal, box.planes[face].distance);
    }
}

void set_traced_shape(const shader_program& program, std::size_t slot, const raytrace_record& shape) {
    if (shape.type == item_shape::box) {
        set_traced_box(program, slot == 0 ? uniform::sa : uniform::si, shape);
        return;
    }
    program.set(uniform::s0 + slot, shape.centre, shape.radius);
    program.set(uniform::c0 + slot, shape.color, 1);
    if (shape.type == item_shape::capsule) {
        program.set(uniform::a0 + slot, shape.axis, shape.half_length);
    }
}

void trace_neighbours(const draw_item& item, const tracer_family& family) {
    bounded_list<const raytrace_record*, max_queued> neighbours;
    for (const raytrace_record& shape : raytrace_list()) {
        if (shape.type == family.type && is_traced_in(item, shape)) {
            neighbours.push(&shape);
        }
    }
    for (auto remaining = neighbours.entries(); !remaining.empty();) {
        const std::size_t count = std::min(family.most_per_draw, remaining.size());
        const shader_program& program = shader_programs[family.first_row.index() + count - 1];
        use_with_surroundings(program);
        for (std::size_t slot = 0; slot < count; ++slot) {
            set_traced_shape(program, slot, *remaining[slot]);
        }
        draw_lit_surface(program, item);
        remaining = remaining.subspan(count);
    }
}

// The nearest shapes, exactly, in every object.
void raytrace_objects() {
    for_each_opaque_item([](const draw_item& item) {
        draw_only_on(item);
        for (const tracer_family& family : tracer_families) {
            trace_neighbours(item, family);
        }
    });
}

// The objects' own colours over what they reflect. This also puts their true depth back.
void draw_shiny_overlay() {
    const floor_side_scope scope{floor_side::above};
    glEnable(GL_BLEND);
    glDepthFunc(GL_ALWAYS);
    for_each_opaque_item([](const draw_item& item) {
        const shader_program& program =
            has_picture(item) ? program_of("sh_difftex_ao12_shiny") : program_of("sh_diff_ao12_shiny");
        program.use();
        bind_picture(item);
        draw_only_on(item);
        choose_occluders(item.position, program);
        draw_lit_surface(program, item);
    });
}

} // namespace

bool frame_is_raytraced() {
    return option_on(opt::raytracing) && roles.can_raytrace;
}

void draw_raytraced_objects() {
    bind_texture_unit(0, sky_texture.name());
    // With nothing for rays to meet there is nothing to trace, and the objects stay mirrors of the world.
    if (raytrace_list().empty()) {
        draw_numbered_mirrors();
        return;
    }
    glEnable(GL_STENCIL_TEST);
    draw_numbered_mirrors();
    build_world_mesh();
    draw_reflectors();
    raytrace_objects();
    draw_shiny_overlay();
    glClear(GL_STENCIL_BUFFER_BIT);
}

bool is_traced_in(const draw_item& item, const raytrace_record& shape) {
    const float distance = vec_distance(item.position, shape.centre);
    return distance > same_place && distance < 2 * item.inner_radius + shape.bounding_radius;
}

void release_world_mesh() {
    world_mesh = {};
}

} // namespace zv
