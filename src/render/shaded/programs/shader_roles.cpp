/*
 * Compiles every row of the shader table and decides which program plays each role in a frame.
 * load_shader_table records which rows compiled, check_shader_support sums that up by feature, and
 * assign_shader_roles fills the slots from the summary and the options. The options are shared
 * state that goes both ways: they steer the choice, and those that the card cannot carry are
 * switched off here. The base roles come first, because soft shadows and ambient occlusion replace
 * some of them with better programs.
 */
#include "render/shaded/programs/shader_roles.h"

#include "base/format.h"
#include "base/options.h"
#include "render/shaded/programs/shader_sources.h"

#include <algorithm>
#include <initializer_list>

namespace zv {

namespace {

// The programs that take the same number of occluders.
struct occlusion_level {
    // Reported to the user and stored as ground_occlusion_level, so it has to agree with the
    // programs named in the same row.
    std::size_t occluders;
    // Chosen by the soft shadows alone; the other rows are chosen by ambient occlusion. The floor
    // may therefore run at level 12 while the objects run at level 4.
    shader_row ground;
    shader_row diffuse;
    shader_row diffuse_tex;
    shader_row diffuse_tcgen;
    shader_row bump;
    shader_row bump_tcgen;
};

// The best first.
constexpr std::array<occlusion_level, 3> occlusion_levels{{
    {12, "sh_ground_ao12", "sh_diff_ao12", "sh_difftex_ao12", "sh_difftex_tcgen_ao12", "sh_difftex_ao12_bump",
     "sh_difftex_tcgen_ao12_bump"},
    {6, "sh_ground_ao6", "sh_diff_ao6", "sh_difftex_ao6", "sh_difftex_tcgen_ao6", "sh_difftex_ao6_bump",
     "sh_difftex_tcgen_ao6_bump"},
    {4, "sh_ground_ao4", "sh_diff_ao4", "sh_difftex_ao4", "sh_difftex_tcgen_ao4", "sh_difftex_ao4_bump",
     "sh_difftex_tcgen_ao4_bump"},
}};

bool all_compiled(const compiled_rows& compiled, std::initializer_list<shader_row> rows) {
    return std::ranges::all_of(rows, [&](shader_row row) { return compiled[row.index()]; });
}

// A row can serve several features, and one failed row spoils each feature whose bit it carries. A
// feature that no row carries counts as compiled.
bool feature_compiled(const compiled_rows& compiled, feature_mask feature) {
    for (std::size_t row = 0; row < shader_table.size(); ++row) {
        if ((shader_table[row].mask & feature) != 0 && !compiled[row]) {
            return false;
        }
    }
    return true;
}

// Says whether the card carries an option that is on, and switches it off if not. Gives whether it stays on.
bool keep_option(opt option, bool supported, const char* if_supported, const char* if_not) {
    // An option that is off gives false without a message even if the card supports it, so the
    // caller leaves its slots alone.
    if (!option_on(option)) {
        return false;
    }
    print_error("%s", supported ? if_supported : if_not);
    if (!supported) {
        set_option(option, 0);
    }
    return supported;
}

// If the base set failed, this switches the shaders off and leaves the slots as they came.
// Otherwise prog_ground, prog_diffuse, prog_diffuse_tex and prog_diffuse_tcgen get plain programs
// here, which remain in place when no occlusion level is found later.
void assign_base_roles(shader_roles& slots, const shader_support& support) {
    constexpr const char* refusal = "Unable to support shaders at all. You might want to try updating your "
                                    "graphics driver if you have not done so.\n";
    if (!keep_option(opt::shaders, support.base_shaders_ok, "", refusal)) {
        return;
    }
    slots.prog_simple = &program_of("sh_simp");
    slots.prog_simple_d = &program_of("sh_simpd");
    slots.prog_simple_tex = &program_of("sh_simptex");
    slots.prog_simple_d_tex = &program_of("sh_simpdtex");
    slots.prog_diffuse = &program_of("sh_diff");
    slots.prog_diffuse_tex = &program_of("sh_difftex");
    slots.prog_ground = &program_of("sh_ground");
    slots.prog_copy = &program_of("sh_copy");
    slots.prog_ghost = &program_of("sh_ghost");
    slots.prog_top_simple_tex = &program_of("sh_topsimptex");
    slots.prog_stain = &program_of("sh_stain");
    slots.prog_stain_copy = &program_of("sh_staincopy");
    slots.prog_shadow = &program_of("sh_shadow");
    slots.prog_shadow_floor = &program_of("sh_shadow_floor");
    // This one is not of the base set; a card without it shows the mesh's own coordinates.
    slots.prog_diffuse_tcgen = all_compiled(support.compiled, {"sh_difftex_tcgen"})
                                   ? &program_of("sh_difftex_tcgen")
                                   : slots.prog_diffuse_tex;
}

void assign_soft_shadow_role(shader_roles& slots, const compiled_rows& compiled) {
    // The levels are sorted from best to least, so the first match is the best one. If
    // sh_ground_ao12 failed and sh_ground_ao6 compiled, the level is 6.
    const auto level = std::ranges::find_if(
        occlusion_levels, [&](const occlusion_level& each) { return all_compiled(compiled, {each.ground}); });
    // Without a match the plain ground program stays, and the option stays on.
    if (option_on(opt::softshadow) && level != occlusion_levels.end()) {
        slots.prog_ground = &program_of(level->ground);
        slots.ground_occlusion_level = level->occluders;
    }
}

void assign_blood_role(shader_roles& slots, feature_mask fluid_level) {
    // The level is one of the feature masks, not the number in the messages; 0 means that neither
    // set compiled.
    const bool merges = fluid_level == needs::fluid4;
    if (keep_option(opt::fluid, fluid_level != 0,
                    merges ? "Fluid blood supported (level 4 of 4)\n"
                           : "Fluid blood supported (level 1 of 4)\n",
                    "Fluid blood not supported (level 0 of 4)\n")) {
        slots.prog_blood = merges ? &program_of("sh_blood") : &program_of("sh_blood_1");
    }
}

void assign_bump_roles(shader_roles& slots, const compiled_rows& compiled) {
    // Both are needed, since one serves the mesh's own coordinates and the other the tcgen
    // variant; with only one compiled the option goes off.
    if (keep_option(opt::bumpmapping, all_compiled(compiled, {"sh_difftex_bump", "sh_difftex_tcgen_bump"}),
                    "Bumpmapping supported\n", "Bumpmapping not supported\n")) {
        slots.prog_bump = &program_of("sh_difftex_bump");
        slots.prog_bump_tcgen = &program_of("sh_difftex_tcgen_bump");
    }
}

void refuse_occlusion() {
    // The message depends on the bump mapping option, so it has to be printed before the options
    // are cleared.
    print_error(
        option_on(opt::bumpmapping)
            ? "Ambient Occlusion + Bumpmapping (together) not supported (level 0 of 12) - try enabling 1 by 1\n"
            : "Ambient Occlusion not supported (level 0 of 12)\n");
    set_option(opt::ambientocclusion, 0);
    set_option(opt::bumpmapping, 0);
}

// With bump mapping on as well, both stand or fall together.
void assign_occlusion_roles(shader_roles& slots, const compiled_rows& compiled) {
    // Read once, so that the search, the message and the slots below agree.
    const bool bumped = option_on(opt::bumpmapping);
    // One level has to serve all the object programs. With bump mapping on, if only
    // sh_difftex_ao12_bump failed at level 12, the search goes on to level 6 and the diffuse
    // programs come from there too, although their level 12 versions compiled.
    const auto level = std::ranges::find_if(occlusion_levels, [&](const occlusion_level& each) {
        return all_compiled(compiled, {each.diffuse, each.diffuse_tex, each.diffuse_tcgen}) &&
               (!bumped || all_compiled(compiled, {each.bump, each.bump_tcgen}));
    });
    if (level == occlusion_levels.end()) {
        // The plain diffuse programs from the base roles stay in use, and no bump role is filled.
        refuse_occlusion();
        return;
    }
    print_error(bumped ? "Ambient Occlusion + Bumpmapping supported (level %zu of 12)\n"
                       : "Ambient Occlusion supported (level %zu of 12)\n",
                level->occluders);
    slots.prog_diffuse = &program_of(level->diffuse);
    slots.prog_diffuse_tex = &program_of(level->diffuse_tex);
    slots.prog_diffuse_tcgen = &program_of(level->diffuse_tcgen);
    if (bumped) {
        slots.prog_bump = &program_of(level->bump);
        slots.prog_bump_tcgen = &program_of(level->bump_tcgen);
    }
}

// Three independent effects: each needs all rows of its own feature, and losing one leaves the
// others as they are.
void assign_screen_roles(shader_roles& slots, const compiled_rows& compiled) {
    if (keep_option(opt::motionblur, feature_compiled(compiled, needs::motion_blur),
                    "Motion blur -might- be supported! Attempting to init...\n",
                    "Motion Blur not supported!\n")) {
        slots.prog_combine = &program_of("sh_combine");
        slots.prog_smooth = &program_of("sh_smooth");
        slots.prog_final = &program_of("sh_final");
    }
    if (keep_option(opt::depthoffield, feature_compiled(compiled, needs::depth_of_field),
                    "Depth of field supported!\n", "Depth of field not supported!\n")) {
        slots.prog_depth_filter = &program_of("sh_depthfilter");
        slots.prog_gaussian = &program_of("sh_gaussian");
    }
    if (keep_option(opt::anaglyphic, feature_compiled(compiled, needs::anaglyph),
                    "Anaglyphic rendering supported!\n", "Anaglyphic rendering not supported!\n")) {
        slots.prog_anaglyph = &program_of("sh_anaglyph");
        slots.prog_texture = &program_of("sh_texture");
    }
}

} // namespace

// The result speaks for the base set only. A row that fails elsewhere costs its own feature, and
// loading still succeeds.
bool load_shader_table() {
    compiled_rows compiled;
    for (std::size_t row = 0; row < shader_table.size(); ++row) {
        const shader_def& def = shader_table[row];
        shader_programs[row] = compile_shader_program(
            shader_source(def.vertex_file), shader_source(def.fragment_file), def.name, def.defines);
        // A failed compilation leaves an empty program in the row, so indices keep matching the
        // table, and the row is marked false.
        compiled[row] = static_cast<bool>(shader_programs[row]);
    }
    const shader_support support = check_shader_support(compiled);
    roles = assign_shader_roles(support);
    return support.base_shaders_ok;
}

void release_shader_table() {
    // The roles hold pointers to programs, so they are emptied before the programs go.
    roles = {};
    shader_programs = {};
}

shader_support check_shader_support(const compiled_rows& compiled) {
    shader_support support{.compiled = compiled,
                           .base_shaders_ok = feature_compiled(compiled, needs::base),
                           .raytracing_ok = feature_compiled(compiled, needs::raytracing)};
    if (!support.raytracing_ok) {
        set_option(opt::raytracing, 0);
    }
    if (!option_on(opt::raytracing)) {
        print_error("Raytracing not supported\n");
    }
    // The higher level comes last and overwrites the lower. Each is tested by itself, so fluid4 is
    // taken even if a row of fluid1 failed.
    for (const feature_mask level : {needs::fluid1, needs::fluid4}) {
        if (feature_compiled(compiled, level)) {
            support.fluid_level = level;
        }
    }
    return support;
}

shader_roles assign_shader_roles(const shader_support& support) {
    shader_roles slots{.can_raytrace = support.raytracing_ok};
    assign_base_roles(slots, support);
    assign_soft_shadow_role(slots, support.compiled);
    assign_blood_role(slots, support.fluid_level);
    // Only one branch runs, because the occlusion branch deals with bump mapping as well. When it
    // finds no level it switches both options off, and bump mapping is not tried alone.
    if (option_on(opt::ambientocclusion)) {
        assign_occlusion_roles(slots, support.compiled);
    } else {
        assign_bump_roles(slots, support.compiled);
    }
    assign_screen_roles(slots, support.compiled);
    return slots;
}

} // namespace zv
