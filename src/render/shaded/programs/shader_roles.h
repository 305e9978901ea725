// Which of the programs the passes draw with, given the options and what the card has built.
#pragma once

#include "render/shaded/programs/shader_program.h"
#include "render/shaded/programs/shader_table.h"

#include <array>

namespace zv {

// One for each row of the table.
inline std::array<shader_program, shader_table.size()> shader_programs;

inline const shader_program& program_of(shader_row row) {
    return shader_programs[row.index()];
}

// Null while its option is off.
using role_slot = const shader_program*;

struct shader_roles {
    // Opaque objects.
    role_slot prog_diffuse = nullptr;
    role_slot prog_diffuse_tex = nullptr;
    role_slot prog_diffuse_tcgen = nullptr;
    role_slot prog_bump = nullptr;
    role_slot prog_bump_tcgen = nullptr;
    // Sunlight.
    role_slot prog_simple = nullptr;
    role_slot prog_simple_tex = nullptr;
    // Sunlight together with the ambient light; no pass draws with these.
    role_slot prog_simple_d = nullptr;
    role_slot prog_simple_d_tex = nullptr;
    // The sky.
    role_slot prog_top_simple_tex = nullptr;
    // Translucent objects.
    role_slot prog_ghost = nullptr;
    // The soft shadows, and the floor that shows them.
    role_slot prog_ground = nullptr;
    role_slot prog_copy = nullptr;
    // Shadow volumes, and sharp shadows on the floor.
    role_slot prog_shadow = nullptr;
    role_slot prog_shadow_floor = nullptr;
    role_slot prog_stain = nullptr;
    role_slot prog_stain_copy = nullptr;
    role_slot prog_blood = nullptr;
    // Motion blur; no pass draws with these.
    role_slot prog_combine = nullptr;
    role_slot prog_smooth = nullptr;
    role_slot prog_final = nullptr;
    // Depth of field.
    role_slot prog_depth_filter = nullptr;
    role_slot prog_gaussian = nullptr;
    // Red and cyan stereo; no pass draws with these.
    role_slot prog_anaglyph = nullptr;
    role_slot prog_texture = nullptr;

    // How many occluders prog_ground takes at a time.
    std::size_t ground_occlusion_level = 0;
    // The raytracing option can be set at any time, also on a card that lacks its programs.
    bool can_raytrace = false;
};

inline shader_roles roles;

// The slots from which opaque objects take their programs.
struct lighting_model {
    std::string_view name;
    role_slot shader_roles::*plain;
    role_slot shader_roles::*textured;
    role_slot shader_roles::*bumped;
};

inline constexpr std::array<lighting_model, 1> lighting_models{{
    {"default", &shader_roles::prog_diffuse, &shader_roles::prog_diffuse_tex, &shader_roles::prog_bump},
}};

inline const lighting_model* current_lighting_model = &lighting_models.front();

// Builds every row and assigns the roles. False when the base set did not build.
bool load_shader_table();
void release_shader_table();

struct shader_support {
    compiled_rows compiled;
    bool base_shaders_ok = false;
    bool raytracing_ok = false;
    // needs::fluid4, needs::fluid1 or nothing.
    feature_mask fluid_level = 0;
};

// Also switches raytracing off where it cannot run.
shader_support check_shader_support(const compiled_rows& compiled);

// Says for each option that is on whether the card carries it, and switches it off if not.
shader_roles assign_shader_roles(const shader_support& support);

} // namespace zv
