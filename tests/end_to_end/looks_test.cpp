/*
 * Dresses a fighter through files in a custom folder and through script calls, and judges the
 * result by counting pixels of one hue in a screenshot. The files must be in place before
 * `loadplayer` reads them, and a few frames must pass between a change and the next count. Each
 * hue test asks for a wide lead of its components, which keeps pale and grey parts of the scene
 * out of the counts.
 */
#include "support/running_game.h"
#include "support/tga_file.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zv::test {
namespace {

// Green limbs, yellow trails, and a flame on the head that takes the green out of what lies behind it.
constexpr std::string_view item_dat =
    "GRADCOL1 0;6 10 9 10 15 10 16 10\nGRADCOL2 0;6 10 9 10 15 10 16 10\nTRAILCOL 0;0 9 1 9\n"
    "FLAME0 0;0 100 90 0 1  0 255 0 255 0 0 255 0 255 0 0  0 25 0 0 50  20 0 0 50 0  0 0 0 0 0 0 0 40\n";

// With a lead of 70, (60, 200, 90) is green, since 200 is above 160, but (120, 180, 115) is not,
// since 180 is below 190.
constexpr int clear_lead = 70;

bool is_green(screen_color c) {
    return c.g > std::max(c.r, c.b) + clear_lead;
}

bool is_magenta(screen_color c) {
    // The weaker of red and blue has to lead, so pure red or pure blue does not pass.
    return std::min(c.r, c.b) > c.g + clear_lead;
}

bool is_yellow(screen_color c) {
    // The last condition keeps orange out. A third of 70 is 23 in whole numbers, so (210, 200, 40)
    // passes and (230, 200, 40) does not.
    return std::min(c.r, c.g) > c.b + clear_lead && c.r < c.g + clear_lead / 3;
}

// Takes a fresh screenshot with each call, so two counts in a row look at two pictures.
long count(running_game& game, bool (*has_hue)(screen_color)) {
    return std::ranges::count_if(game.screenshot().pixels, has_hue);
}

class Looks : public testing::TestWithParam<const char*> {};

TEST_P(Looks, AFolderDressesAFighterEvenAfterAVideoReset) {
    constexpr long plainly_seen = 60;
    running_game game;
    put_file("custom/ann/item.dat", item_dat);
    game.start_free_play({"-width", "480", "-height", "360", "-hud", "0", "-shaders", GetParam()});
    for (const auto has_hue : {is_green, is_magenta, is_yellow}) {
        // The undressed scene must be nearly free of all three hues, or the counts below would
        // prove nothing about the folder.
        ASSERT_LT(count(game, has_hue), plainly_seen);
    }

    game.command("loadplayer 0 Ann");
    // The player is not loaded again after the change of size, so the colours and the flame have
    // to survive it.
    game.command("resolution 500 360");
    game.wait_frames(15);
    EXPECT_GT(count(game, is_green), plainly_seen);
    EXPECT_GT(count(game, is_magenta), plainly_seen);

    // Trails show only on limbs that move, so two joints are set and a turn is played first.
    game.lua("set_joint_state(0, 5, 1) set_joint_state(0, 8, 1) run_frames(25)");
    game.wait_until("get_world_state().match_frame == 25");
    EXPECT_GT(count(game, is_yellow), plainly_seen);
}

INSTANTIATE_TEST_SUITE_P(WithShadersOffAndOn, Looks, testing::Values("0", "1"));

bool is_blue(screen_color c) {
    return c.b > std::max(c.r, c.g) + clear_lead;
}

TEST(ScriptLooks, AGradientOfNoColourGivesTheLimbsBackWhatTheirFolderHolds) {
    constexpr long plainly_seen = 40;
    running_game game;
    put_file("custom/ann/item.dat", "GRADCOL1 0;6 10 9 10 15 10 16 10\nGRADCOL2 0;6 10 9 10 15 10 16 10\n");
    // Only the shins get a blue picture. At first blue and the gradient's green must both be seen.
    for (const char* shin : {"l_leg", "r_leg"}) {
        put_file(std::string("custom/ann/") + shin + ".tga", plain_tga(0, 0, 255));
    }
    game.start_free_play({"-width", "480", "-height", "360", "-hud", "0"});
    game.command("loadplayer 0 Ann");
    game.wait_frames(5);
    ASSERT_GT(count(game, is_green), plainly_seen);
    ASSERT_GT(count(game, is_blue), plainly_seen);

    game.lua("set_gradient_primary_color(0, 0) set_gradient_secondary_color(0, 0)");
    game.wait_frames(5);
    EXPECT_LT(count(game, is_green), plainly_seen);

    game.lua("set_gradient_color(0, 10, 10)");
    game.wait_frames(5);
    EXPECT_GT(count(game, is_green), plainly_seen);
    // The gradient now covers the shins as well, hiding their pictures. Colour 0 has to bring the
    // blue back, so the pictures may not be lost under it.
    EXPECT_LT(count(game, is_blue), plainly_seen);

    game.lua("set_gradient_color(0, 0, 0)");
    game.wait_frames(5);
    EXPECT_LT(count(game, is_green), plainly_seen);
    EXPECT_GT(count(game, is_blue), plainly_seen);
}

} // namespace
} // namespace zv::test
