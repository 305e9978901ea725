/*
 * Records a match played in a mod under changed gravity, then plays it back in a second run of the
 * program and requires the same positions to the last digit. The script hook leaves them in the
 * Lua global `noted`, once per run, and the test compares the two strings.
 */
#include "support/running_game.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using testing::HasSubstr;

// Every digit of where a hand and the heavy bag are, noted as frame 39 begins.
constexpr const char* watch_frame = R"(
    noted = nil
    add_hook("enter_frame", "test", function()
        if get_world_state().match_frame == 39 then
            local hand = get_body_info(0, 11).pos
            noted = string.format("%.17g %.17g %.17g %.17g %.17g", hand.x, hand.y, get_obj_pos(2))
        end
    end))";

std::string noted(running_game& game) {
    // The script sets `noted` to nil when it is run, so the wait ends only once frame 39 has been
    // seen since then.
    game.wait_until("noted");
    return game.lua("return noted");
}

TEST(Files, AMatchInAModIsSavedAndPlaysBackTheSameInALaterRun) {
    running_game game;
    game.start_free_play();
    game.command("loadmod gym.zvm");
    game.command("set gravity 0 0 -12.345678");
    game.command("reset");
    game.lua(watch_frame);
    game.lua("set_joint_state(0, 4, 2) run_frames(20)");
    // The second set of joint states has to come after the first twenty frames; twenty more then
    // carry the match past frame 39.
    game.wait_until("get_world_state().match_frame == 20");
    game.lua("set_joint_state(0, 4, 1) set_joint_state(1, 3, 2) run_frames(20)");
    const std::string live = noted(game);
    game.command("savereplay swing");
    game.quit();

    put_file("replay/broken.rpl", "FRAME 0;\n");
    game.start_free_play();
    game.command("loadreplay broken.rpl");
    EXPECT_THAT(game.messages(), HasSubstr("Unable to load replay"));
    game.lua(watch_frame);
    game.command("loadreplay swing.rpl");
    // Seventeen significant digits tell any two finite doubles apart, so equal text means equal
    // positions.
    EXPECT_EQ(noted(game), live);
}

} // namespace
} // namespace zv::test
