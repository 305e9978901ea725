// What the passes of a shaded frame have in common.
#pragma once

#include "render/shaded/draw_list.h"
#include "render/shaded/programs/shader_program.h"

namespace zv {

// One colour seen through another.
constexpr vec3 tinted(vec3 color, vec3 tint) {
    return {color.x * tint.x, color.y * tint.y, color.z * tint.z};
}

// The value of "fogcolor": the background, and the rate at which the fog swallows things.
rgba fog_uniform();
// What the sun adds to the colour of the floor.
vec3 sunlit_floor_share();
// The floor in the ambient light and in the sun.
vec3 lit_floor_color();

// Depth-tested, culled and blended, with no program, no arrays and no model matrix: what the passes start
// from, and what drawing without shaders can follow.
void reset_shaded_gl_state();

// Until the next reset, an opaque object has holes where its texture is transparent.
void cut_out_transparent_texels();

// Leaves unit 0 active.
void bind_texture_unit(int unit, GLuint texture_name);

// The programs take the model matrix from the texture matrix of unit 0.
void load_model_matrix(const Matrix3& scaled_rotation, vec3 position);
void load_model_matrix_mirrored(const Matrix3& scaled_rotation, vec3 position);

// The plane z = 0, out to the horizon, in the current GL colour.
void draw_floor_plane();

// Every object is drawn where it is, and once more as the floor reflects it.
enum class floor_side { above, mirrored };

// Whether the floor shows reflections.
bool floor_reflects();

// Keeps what is drawn in a scope to one side of a reflecting floor, and turns the faces of mirrored things
// right side out.
class floor_side_scope {
public:
    explicit floor_side_scope(floor_side side);
    ~floor_side_scope();
    floor_side_scope(const floor_side_scope&) = delete;
    floor_side_scope& operator=(const floor_side_scope&) = delete;
};

// Whether an item is to be drawn with its colour texture.
bool has_picture(const draw_item& item);

// Hands the place and the stretch of an item to the program in use.
void place_item(const shader_program& program, const draw_item& item, floor_side side = floor_side::above);

// Draws an item, its colour tinted, with the program in use. The reflection takes the coarser mesh.
void draw_item_surface(const shader_program& program, const draw_item& item, rgba tint,
                       floor_side side = floor_side::above);

// The stencil value that marks where an item is seen. Never 0, which is where none is.
int stencil_number(const draw_item& item);

constexpr GLuint all_stencil_bits = 0xff;

template <typename Visitor>
void for_each_opaque_item(Visitor visit) {
    for (const draw_item& item : draw_list()) {
        if (!item.translucent()) {
            visit(item);
        }
    }
}

} // namespace zv
