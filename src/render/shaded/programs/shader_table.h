// Every GLSL program, and what it is built from.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>

namespace zv {

using feature_mask = unsigned;

// What a card has to carry to build a program.
namespace needs {
// Without these programs the path does not run at all.
inline constexpr feature_mask base = 0x1;
// Both rows with this bit, sh_shadow and sh_shadow_floor, carry base as well.
inline constexpr feature_mask shadow = 0x2;
// Three rows carry this bit, and all of them run on screen.vert.
inline constexpr feature_mask motion_blur = 0x4;
// Fluid blood that merges this many drops.
inline constexpr feature_mask fluid1 = 0x8;
// The rows for fluid4 and fluid1 share blood.vert and blood.frag and differ in the number given to
// ZV_DROPS. shader_support::fluid_level holds one of the two bits or neither, so it names a single
// row.
inline constexpr feature_mask fluid4 = 0x10;
// Ambient occlusion by this many occluders.
inline constexpr feature_mask ao4 = 0x20;
// The occluder bits combine with tcgen and bump, and a row carries at most one of the three. For
// example, sh_difftex_tcgen_ao6_bump has 0x100 | 0x40 | 0x200 = 0x340.
inline constexpr feature_mask ao6 = 0x40;
// The two shiny rows are also built with ZV_OCCLUDERS(12), but they carry raytracing in place of
// this bit. A search by this bit therefore does not find every program with twelve occluders.
inline constexpr feature_mask ao12 = 0x80;
// Generated texture coordinates.
inline constexpr feature_mask tcgen = 0x100;
// Each row with this bit is textured as well: ZV_BUMP appears only together with ZV_TEXTURED.
inline constexpr feature_mask bump = 0x200;
// Belongs to sh_bumpmap alone. It is a separate bit from bump, which marks the programs that light
// objects.
inline constexpr feature_mask bump_filter = 0x400;
// Covers a pair of rows, sh_depthfilter and sh_gaussian, one for each of the two roles under depth
// of field.
inline constexpr feature_mask depth_of_field = 0x800;
inline constexpr feature_mask anaglyph = 0x1000;
// The rows with this bit carry no other, not even base. It is the highest bit in use, so a further
// feature would start at 0x4000.
inline constexpr feature_mask raytracing = 0x2000;
} // namespace needs

// One program: a vertex file, a fragment file and the defines that specialise them. A row is
// identified by its position in shader_table, because shader_programs and compiled_rows are both
// indexed by that position. Rows may be moved, since shader_row works out the position again at
// each build, but rows that share a name have to stay together and in order.
struct shader_def {
    // Not unique: sh_raytracespheres names six rows, sh_raytracecylinders four and
    // sh_raytraceboxes two, which differ only in the ocount of their defines.
    std::string_view name;
    // One or more bits of needs, joined with |.
    feature_mask mask;
    // A bare file name, in the form that shader_source takes. A misspelt one still compiles,
    // unlike a misspelt row name, because shader_source answers with empty text.
    std::string_view vertex_file;
    std::string_view fragment_file;
    // Picks one member of the family that the two files describe.
    std::string_view defines = "";
};

// Macros, so that they join into one literal.
#define ZV_TEXTURED "#define TEXTURED\n"
// Every define ends in a newline, because a GLSL directive runs to the end of its line.
// ZV_TEXTURED ZV_TCGEN becomes "#define TEXTURED\n#define TCGEN\n"; without the first newline the
// second directive would be swallowed by the first.
#define ZV_TCGEN "#define TCGEN\n"
#define ZV_BUMP "#define BUMP\n"
#define ZV_SHINY "#define SHINY\n"
// Turns the files of sh_reflection into sh_capsulereflection.
#define ZV_CAPSULE "#define CAPSULE\n"
// Turns the files of sh_fur into sh_furbox.
#define ZV_BOX "#define BOX\n"
// The # operator quotes the argument as it is written, so ZV_OCCLUDERS(4) gives "#define OCCLUDERS
// 4\n". Pass a plain number: the name of a C++ constant would reach the shader as that name, not
// as its value.
#define ZV_OCCLUDERS(count) "#define OCCLUDERS " #count "\n"
// The number has to agree with the fluid bit in the same row, which nothing checks.
#define ZV_DROPS(count) "#define DROPS " #count "\n"

// clang-format off
inline constexpr auto shader_table = std::to_array<shader_def>({
    {"sh_diff", needs::base, "object.vert", "diffuse.frag"},
    {"sh_difftex", needs::base, "object.vert", "diffuse.frag", ZV_TEXTURED},
    {"sh_ground", needs::base, "floor.vert", "ground.frag"},
    {"sh_copy", needs::base, "floor.vert", "floor.frag"},
    {"sh_ghost", needs::base, "ghost.vert", "ghost.frag"},
    {"sh_simp", needs::base, "object.vert", "simple.frag"},
    {"sh_simptex", needs::base, "object.vert", "simple.frag", ZV_TEXTURED},
    {"sh_topsimptex", needs::base, "sky.vert", "sky.frag"},
    {"sh_simpd", needs::base, "object.vert", "two_lights.frag"},
    {"sh_simpdtex", needs::base, "object.vert", "two_lights.frag", ZV_TEXTURED},
    {"sh_stain", needs::base, "stamp.vert", "stamp.frag"},
    {"sh_staincopy", needs::base, "stain.vert", "stain.frag"},
    {"sh_ground_ao4", needs::ao4, "floor.vert", "ground.frag", ZV_OCCLUDERS(4)},
    {"sh_ground_ao6", needs::ao6, "floor.vert", "ground.frag", ZV_OCCLUDERS(6)},
    {"sh_ground_ao12", needs::ao12, "floor.vert", "ground.frag", ZV_OCCLUDERS(12)},
    {"sh_diff_ao4", needs::ao4, "object.vert", "diffuse.frag", ZV_OCCLUDERS(4)},
    {"sh_diff_ao6", needs::ao6, "object.vert", "diffuse.frag", ZV_OCCLUDERS(6)},
    {"sh_diff_ao12", needs::ao12, "object.vert", "diffuse.frag", ZV_OCCLUDERS(12)},
    {"sh_difftex_ao4", needs::ao4, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(4)},
    {"sh_difftex_ao6", needs::ao6, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(6)},
    {"sh_difftex_ao12", needs::ao12, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(12)},
    {"sh_difftex_tcgen", needs::tcgen, "object.vert", "diffuse.frag", ZV_TEXTURED ZV_TCGEN},
    {"sh_difftex_tcgen_ao4", needs::tcgen | needs::ao4, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(4)},
    {"sh_difftex_tcgen_ao6", needs::tcgen | needs::ao6, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(6)},
    {"sh_difftex_tcgen_ao12", needs::tcgen | needs::ao12, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(12)},
    {"sh_difftex_bump", needs::bump, "object.vert", "diffuse.frag", ZV_TEXTURED ZV_BUMP},
    {"sh_difftex_ao4_bump", needs::ao4 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(4) ZV_BUMP},
    {"sh_difftex_ao6_bump", needs::ao6 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(6) ZV_BUMP},
    {"sh_difftex_ao12_bump", needs::ao12 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(12) ZV_BUMP},
    {"sh_difftex_tcgen_bump", needs::tcgen | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_BUMP},
    {"sh_difftex_tcgen_ao4_bump", needs::tcgen | needs::ao4 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(4) ZV_BUMP},
    {"sh_difftex_tcgen_ao6_bump", needs::tcgen | needs::ao6 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(6) ZV_BUMP},
    {"sh_difftex_tcgen_ao12_bump", needs::tcgen | needs::ao12 | needs::bump, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_TCGEN ZV_OCCLUDERS(12) ZV_BUMP},
    {"sh_blood", needs::fluid4, "blood.vert", "blood.frag", ZV_DROPS(4)},
    {"sh_blood_1", needs::fluid1, "blood.vert", "blood.frag", ZV_DROPS(1)},
    {"sh_shadow", needs::base | needs::shadow, "shadow_volume.vert", "shadow_volume.frag"},
    {"sh_shadow_floor", needs::base | needs::shadow, "floor_shadow.vert", "floor_shadow.frag"},
    {"sh_combine", needs::motion_blur, "screen.vert", "motion_combine.frag"},
    {"sh_smooth", needs::motion_blur, "screen.vert", "motion_smooth.frag"},
    {"sh_final", needs::motion_blur, "screen.vert", "motion_final.frag"},
    {"sh_bumpmap", needs::bump_filter, "screen.vert", "normal_map.frag"},
    {"sh_depthfilter", needs::depth_of_field, "screen.vert", "depth_filter.frag"},
    {"sh_gaussian", needs::depth_of_field, "screen.vert", "gaussian.frag"},
    {"sh_anaglyph", needs::anaglyph, "screen.vert", "anaglyph.frag"},
    {"sh_texture", needs::anaglyph, "screen.vert", "texture.frag"},
    {"sh_raytrace", needs::raytracing, "object.vert", "polished.frag"},
    {"sh_reflection", needs::raytracing, "reflector.vert", "reflector.frag"},
    {"sh_capsulereflection", needs::raytracing, "reflector.vert", "reflector.frag", ZV_CAPSULE},
    {"sh_refbackground", needs::raytracing, "object.vert", "environment.frag"},
    {"sh_diff_ao12_shiny", needs::raytracing, "object.vert", "diffuse.frag", ZV_OCCLUDERS(12) ZV_SHINY},
    {"sh_difftex_ao12_shiny", needs::raytracing, "object.vert", "diffuse.frag",
        ZV_TEXTURED ZV_OCCLUDERS(12) ZV_SHINY},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 1;"},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 2;"},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 3;"},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 4;"},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 5;"},
    {"sh_raytracespheres", needs::raytracing, "object.vert", "trace_spheres.frag", "const int ocount = 6;"},
    {"sh_raytracecylinders", needs::raytracing, "object.vert", "trace_cylinders.frag", "const int ocount = 1;"},
    {"sh_raytracecylinders", needs::raytracing, "object.vert", "trace_cylinders.frag", "const int ocount = 2;"},
    {"sh_raytracecylinders", needs::raytracing, "object.vert", "trace_cylinders.frag", "const int ocount = 3;"},
    {"sh_raytracecylinders", needs::raytracing, "object.vert", "trace_cylinders.frag", "const int ocount = 4;"},
    {"sh_raytraceboxes", needs::raytracing, "object.vert", "trace_boxes.frag", "const int ocount = 1;"},
    {"sh_raytraceboxes", needs::raytracing, "object.vert", "trace_boxes.frag", "const int ocount = 2;"},
    {"sh_fur", needs::base, "fur.vert", "fur.frag"},
    {"sh_furbox", needs::base, "fur.vert", "fur.frag", ZV_BOX},
});
// clang-format on

#undef ZV_TEXTURED
#undef ZV_TCGEN
#undef ZV_BUMP
#undef ZV_SHINY
#undef ZV_CAPSULE
#undef ZV_BOX
#undef ZV_OCCLUDERS
#undef ZV_DROPS

// A row of the table by its name, found while compiling: a misspelt name does not build.
// Of rows that share a name it is the first.
class shader_row {
public:
    // Not explicit, so a string literal can stand where a shader_row is expected, as in
    // program_of("sh_diff"). Being consteval, the search costs nothing at run time, and the name
    // has to be a compile-time constant.
    consteval shader_row(const char* name) {
        // The comparison is by characters, since the row's side is a string_view. Past the last
        // row at() throws, which a constant expression may not do, and that is what stops the
        // build for an unknown name. For "sh_ground" the loop passes rows 0 and 1 and stops at 2.
        while (shader_table.at(index_).name != name) {
            ++index_;
        }
    }

    // Of a shared name this is the start of a run: "sh_raytracespheres" gives the row with ocount
    // = 1, and the row with ocount = n lies at index() + n - 1.
    constexpr std::size_t index() const { return index_; }

private:
    // Has to start at 0, because the constructor counts on from this value.
    std::size_t index_ = 0;
};

// Which rows a card has built.
using compiled_rows = std::bitset<shader_table.size()>;

} // namespace zv
