/*
 * Checks how the results of building the shader programs decide which effect options stay on and
 * which programs fill the roles. start_on_card fakes the list of rows that compiled, passes it
 * through check_shader_support and assign_shader_roles, and returns the chosen slots with whatever
 * went to stderr. Options are global, so every start sets all nine effects again.
 */
#include "render/shaded/programs/shader_roles.h"

#include "base/options.h"

#include <gmock/gmock.h>

#include <vector>

namespace zv {

namespace {

using testing::HasSubstr;

constexpr std::array effects{opt::shaders,          opt::softshadow,  opt::fluid,
                             opt::ambientocclusion, opt::bumpmapping, opt::motionblur,
                             opt::depthoffield,     opt::anaglyphic,  opt::raytracing};

struct outcome {
    shader_roles slots;
    std::string messages;
};

// Starts with every effect on but one, on a card that builds all rows but those whose name holds a part.
outcome start_on_card(const std::vector<std::string_view>& failing, opt off = opt::debug) {
    for (const opt effect : effects) {
        set_option(effect, effect != off);
    }
    compiled_rows compiled;
    for (std::size_t row = 0; row < shader_table.size(); ++row) {
        // A part may hit several rows: "ao12" fails each row with that text anywhere in its name.
        compiled[row] = std::ranges::none_of(
            failing, [&](std::string_view part) { return shader_table[row].name.find(part) != part.npos; });
    }
    testing::internal::CaptureStderr();
    const shader_roles slots = assign_shader_roles(check_shader_support(compiled));
    return {slots, testing::internal::GetCapturedStderr()};
}

TEST(ShaderRoles, AFailedProgramSwitchesOffItsOptionAndNoOther) {
    // "_bump" also matches sh_difftex_tcgen_ao6_bump, so ambient occlusion goes off together with
    // bump mapping; "tcgen_bump" does not match that name.
    const struct {
        std::string_view failing;
        opt off_from_the_start;
        std::vector<opt> switched_off;
        const char* message;
    } cases[] = {
        {"sh_furbox", opt::debug, {opt::shaders}, "Unable to support shaders at all."},
        {"sh_blood", opt::debug, {opt::fluid}, "Fluid blood not supported (level 0 of 4)\n"},
        {"_bump", opt::debug, {opt::ambientocclusion, opt::bumpmapping}, "try enabling 1 by 1\n"},
        {"tcgen_bump", opt::ambientocclusion, {opt::bumpmapping}, "Bumpmapping not supported\n"},
        {"tcgen_ao",
         opt::bumpmapping,
         {opt::ambientocclusion},
         "Ambient Occlusion not supported (level 0 of 12)\n"},
        {"sh_smooth", opt::debug, {opt::motionblur}, "Motion Blur not supported!\n"},
        {"sh_gaussian", opt::debug, {opt::depthoffield}, "Depth of field not supported!\n"},
        {"sh_texture", opt::debug, {opt::anaglyphic}, "Anaglyphic rendering not supported!\n"},
        {"difftex_ao12_shiny", opt::debug, {opt::raytracing}, "Raytracing not supported\n"},
        {"sh_bumpmap", opt::debug, {}, "Ambient Occlusion + Bumpmapping supported (level 12 of 12)\n"},
    };
    for (const auto& [failing, off_from_the_start, switched_off, message] : cases) {
        SCOPED_TRACE(failing);
        EXPECT_THAT(start_on_card({failing}, off_from_the_start).messages, HasSubstr(message));
        for (const opt effect : effects) {
            // Checks all nine effects, so an option that goes off without being listed fails the
            // case too.
            EXPECT_EQ(option_on(effect),
                      effect != off_from_the_start && std::ranges::count(switched_off, effect) == 0)
                << option_row(effect).name;
        }
    }
}

TEST(ShaderRoles, AWeakerCardGetsTheBestLevelThatItBuilds) {
    // With the ao12 rows gone the general level drops to 6. The ground loses its ao6 row as well
    // and takes 4, so its level can lie below that of the other programs.
    const auto [slots, messages] = start_on_card({"ao12", "ground_ao6"});
    EXPECT_THAT(messages, HasSubstr("Ambient Occlusion + Bumpmapping supported (level 6 of 12)\n"));
    EXPECT_EQ(slots.prog_diffuse, &program_of("sh_diff_ao6"));
    EXPECT_EQ(slots.prog_bump_tcgen, &program_of("sh_difftex_tcgen_ao6_bump"));
    EXPECT_EQ(slots.prog_ground, &program_of("sh_ground_ao4"));
    EXPECT_EQ(slots.ground_occlusion_level, 4U);
    // Ray tracing needs difftex_ao12_shiny, which the part "ao12" rules out.
    EXPECT_FALSE(slots.can_raytrace);
}

} // namespace
} // namespace zv
