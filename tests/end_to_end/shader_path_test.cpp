/*
 * Compares screenshots to show that the shader path draws its effects and can be switched on and
 * off, and reads files and messages to see how it copes with different graphics cards. Pictures
 * can be compared only when nothing moves, so a test first brings the match to a known frame and
 * calls hold_still. Each test has a game of its own, started with small_window, whose argument
 * decides whether shaders are asked for.
 */
#include "support/running_game.h"
#include "support/tga_file.h"

#include <gmock/gmock.h>

#include <utility>

namespace zv::test {

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

// The smallest window that holds the Setup form.
std::vector<std::string> small_window(const char* shaders) {
    // The hud is off so that its texts don't count as differences in the pictures.
    return {"-width", "400", "-height", "440", "-antialiasing", "0", "-hud", "0", "-shaders", shaders};
}

// The values are row numbers in the form, 20 pixels apart: shaders, row 7, is clicked at y = 49 +
// 140 = 189.
enum class setup_row {
    shaders = 7,
    fluid = 8,
    reflection = 9,
    softshadow = 10,
    bumpmapping = 12,
    raytracing = 13
};

void toggle_in_setup(running_game& game, setup_row row) {
    constexpr int check_box_x = 303;
    game.lua("open_menu(3)");
    // The form has to be up before the click can reach it.
    game.wait_frames(3);
    game.click(check_box_x, 49 + 20 * static_cast<int>(row));
    game.click(check_box_x, 408);
}

// Takes away the ghost and the gliding camera, which would change the picture even while the match
// stands still.
void hold_still(running_game& game) {
    game.lua("set_ghost(0) set_option('smoothcam', 0)");
}

TEST(ShaderPath, EachEffectChangesThePicture) {
    running_game game;
    // Written before the start, so that bump mapping has textures to work with.
    for (const char* part : {"head", "r_thigh", "l_thigh", "r_leg", "l_leg"}) {
        put_file(std::string("custom/zorv/") + part + "_bump.tga", plain_tga(255, 128, 128));
    }
    game.start_free_play(small_window("1"));
    EXPECT_THAT(file_bytes("data/stats.dat"), EndsWith(",SUCCESS\n"));

    // The lost joints give the blood that the stains and the fluid effect need to be visible.
    game.lua("dismember_joint(1, 0) dismember_joint(1, 5) dismember_joint(1, 17) run_frames(90)");
    game.wait_until("get_world_state().match_frame >= 90");
    hold_still(game);

    screen_picture latest = game.screenshot();
    // Each call compares with the picture of the call before, so effects can be measured one after
    // another without undoing them.
    const auto pixels_changed = [&] {
        const screen_picture earlier = std::exchange(latest, game.screenshot());
        return differing_pixels(earlier, latest);
    };
    // Without this the later counts would prove nothing, as the picture might change by itself.
    ASSERT_EQ(pixels_changed(), 0);
    // First, because a video reset takes the stains away.
    game.command("option bloodstains 0");
    EXPECT_GT(pixels_changed(), 10);
    game.command("depthoffield 1");
    EXPECT_GT(pixels_changed(), 100);
    game.command("depthoffield 0");
    EXPECT_GT(pixels_changed(), 100);
    for (const setup_row row : {setup_row::fluid, setup_row::bumpmapping, setup_row::reflection,
                                setup_row::softshadow, setup_row::raytracing}) {
        toggle_in_setup(game, row);
        EXPECT_GT(pixels_changed(), 100) << "row " << static_cast<int>(row);
    }
    game.command("loadworldshader golden_hour.inc");
    // The window has 400 times 440, that is 176000 pixels, so more than half have to change.
    EXPECT_GT(pixels_changed(), 100'000);
}

TEST(ShaderPath, AReplayStartsOnAFloorWithoutTheStainsOfTheMatchBefore) {
    running_game game;
    game.start_free_play(small_window("1"));
    game.lua("run_frames(5)");
    game.wait_until("get_world_state().match_frame >= 5");
    // Saved before the joints come off, so the replay itself holds no blood from them.
    game.command("savereplay calm");
    game.lua("dismember_joint(1, 0) dismember_joint(1, 5) dismember_joint(1, 17) run_frames(90)");
    game.wait_until("get_world_state().match_frame >= 95");

    game.command("loadreplay calm.rpl");
    game.lua("freeze_game()");
    hold_still(game);
    const screen_picture calm = game.screenshot();
    game.command("option bloodstains 0");
    // Hiding the stains changes nothing only if none were drawn.
    EXPECT_EQ(differing_pixels(calm, game.screenshot()), 0);
}

TEST(ShaderPath, SetupSwitchesItOnAndOffDuringAMatch) {
    running_game game;
    game.start_free_play(small_window("0"));
    game.lua("run_frames(10)");
    game.wait_until("get_world_state().match_frame >= 10");
    hold_still(game);
    const screen_picture fixed = game.screenshot();

    toggle_in_setup(game, setup_row::shaders);
    const screen_picture shaded = game.screenshot();
    EXPECT_GT(differing_pixels(fixed, shaded), 10'000);
    toggle_in_setup(game, setup_row::shaders);
    // Switching goes there and back twice, to show that both paths return to exactly the picture
    // they had.
    EXPECT_EQ(differing_pixels(fixed, game.screenshot()), 0);
    toggle_in_setup(game, setup_row::shaders);
    EXPECT_EQ(differing_pixels(shaded, game.screenshot()), 0);
}

TEST(ShaderPath, TheAnaglyphCommandSaysThatItDrawsNothing) {
    running_game game;
    game.start_free_play(small_window("1"));
    game.command("anaglyphic 2");
    game.wait_frames(3);
    EXPECT_THAT(game.messages(),
                AllOf(HasSubstr("Anaglyphic rendering toggled on\n"), HasSubstr("no stereo view is drawn")));
    // The option takes the number given.
    EXPECT_EQ(game.number("get_option('anaglyphic')"), 2);
}

TEST(ShaderPath, ARadeonRunsItWithoutDepthOfField) {
    running_game game;
    // The renderer's name is forced through the environment; the shaders still have to load, and
    // just depth of field is refused.
    game.start_free_play(small_window("1"), {"force_gl_renderer=Some RADEON"});
    EXPECT_THAT(file_bytes("data/stats.dat"), AllOf(HasSubstr(",Some RADEON,"), EndsWith(",SUCCESS\n")));
    game.command("depthoffield 1");
    EXPECT_THAT(game.messages(), HasSubstr("Failed to enable depth of field"));
}

TEST(ShaderPath, ACardWithoutFramebuffersPlaysOnTheFixedPath) {
    running_game game;
    // The minus sign makes Mesa hide the extension, so the game has to turn the shaders option
    // back to 0 by itself.
    game.start_free_play(small_window("1"), {"MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_object"});
    EXPECT_THAT(game.diagnostics(), HasSubstr("GL_EXT_framebuffer_object not supported. Abort.\n"));
    EXPECT_EQ(game.number("get_option('shaders')"), 0);
    EXPECT_FALSE(std::filesystem::exists("data/stats.dat"));
}

} // namespace
} // namespace zv::test
