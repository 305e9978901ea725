/*
 * Starts the game, presses Escape and lets the opening replay run until player 0 has won and
 * player 1 has lost a leg.
 */
#include "support/running_game.h"

#include <gtest/gtest.h>

namespace zv::test {
namespace {

TEST(OpeningReplay, RunsBehindTheMenuAndCostsTheLoserALeg) {
    running_game game;
    game.start();
    game.press("Escape");

    game.wait_until("get_world_state().winner == 0 and get_joint_dismember(1, JOINTS.L_HIP)");
    EXPECT_GT(game.number("get_player_info(0).injury"), 0);
}

} // namespace
} // namespace zv::test
