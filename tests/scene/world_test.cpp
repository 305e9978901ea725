/*
 * Tests how the world is drawn, through a match staged in a real window. A typical test changes
 * one piece of game state and asks whether the picture changes, which tells what is shown without
 * fixing how it looks. The game state is global and set directly. Drawing can itself move things
 * on, such as fading bruises, so the number of draws before a comparison matters.
 */
#include "base/colors.h"
#include "game/bouts/bout_list.h"
#include "game/fighter/breaks.h"
#include "game/fighter/joint_control.h"
#include "game/match/ghosts.h"
#include "game/physics/bodies.h"
#include "game/physics/geoms.h"
#include "game/state/ground_impacts.h"
#include "render/draw_color.h"
#include "scene/world/bruises.h"
#include "scene/world/fighters.h"
#include "staged_match.h"

#include <gtest/gtest.h>

namespace zv::test {
namespace {

class World : public testing::Test {
protected:
    // The body runs after match has been built, so the option is set last and the HUD stays out of
    // the pictures.
    World() { set_option(opt::hud, 0); }

    // Whether the change can be seen.
    template <typename Change>
    bool shows(Change change) {
        const screen_picture before = match.look();
        change();
        return differing_pixels(before, match.look()) > 0;
    }

    // Looks straight down on the fighters from high above.
    void look_down() {
        camera_state = {.mode = camera_mode::orbital, .pitch = -80, .distance = 8};
        view.target = {1, 0, 0};
        camera_smart_update(0);
    }

    staged_match match;
};

TEST_F(World, DrawingNeverChangesTheMatch) {
    const auto fight = [&](int draws_per_frame) {
        match.start({.engagedistance = 40, .dismemberthreshold = 20});
        player_set_all_joints(0, motor_state::back);
        player_set_all_joints(1, motor_state::forward);
        begin_turn(60);
        while (is_simulating()) {
            step_match();
            for (int i = 0; i < draws_per_frame; ++i) {
                match.draw();
            }
        }
        return std::tuple(players[1].injury, players[1].part_hit,
                          body_position(players[1].bodies[body_head]));
    };
    const auto unseen = fight(0);
    // Without an injury the comparison would prove little. The second fight is the same but for
    // one draw a frame, and must agree exactly.
    ASSERT_GT(std::get<0>(unseen), 0);
    EXPECT_EQ(fight(1), unseen);
}

TEST_F(World, EveryJointStateAndTheSelectionLookDifferent) {
    std::vector<screen_picture> seen;
    const auto expect_new_look = [&](const char* what) {
        const screen_picture now = match.look();
        for (const screen_picture& earlier : seen) {
            EXPECT_GT(differing_pixels(now, earlier), 20) << what;
        }
        seen.push_back(now);
    };
    for (const motor_state state :
         {motor_state::forward, motor_state::back, motor_state::relax, motor_state::hold}) {
        joint_set_state(0, joint_l_elbow, state);
        expect_new_look(motor_state_name(state));
    }
    game.selected_player = 0;
    camera_state.mode = camera_mode::free;
    camera_look_at(camera_get_target());
    match.draw();
    EXPECT_TRUE(shows([] { game.selected_joint = joint_l_elbow; }));
    EXPECT_TRUE(shows([] { joint_dismember(players[0], joint_l_knee); }));
}

TEST_F(World, AFighterInARoomCannotSeeTheOpponentsJointStates) {
    game.game_type = play_mode::multi;
    game.num_bouts = 2;
    // The first two bouts are the fighters. Client 7 is fighter 0 here, and the 9 further down is
    // in neither seat, which makes it a spectator.
    bout_list[0].id = game.own_client_id = 7;
    bout_list[1].id = 8;
    match.draw();
    EXPECT_TRUE(shows([] { player_set_all_joints(0, motor_state::forward); }));
    EXPECT_FALSE(shows([] { player_set_all_joints(1, motor_state::forward); }));

    game.own_client_id = 9;
    EXPECT_TRUE(shows([] { player_set_all_joints(1, motor_state::back); })) << "a spectator sees both";
    EXPECT_TRUE(shows([] { game.num_bouts = 1; })) << "an empty seat is faint";
}

TEST_F(World, OnlyTheSelectedFightersGhostIsShown) {
    match.start({.engagedistance = 300});
    game.selected_player = 0;
    camera_reset_default(45);
    ghost_start_one(0);
    for (int frame = 0; frame < 40; ++frame) {
        step_match();
    }
    // A ghost has to be drawn for its new colour to show, so the change tells whose ghost is on
    // screen.
    EXPECT_TRUE(shows([] { players[0].customs.ghost_color = color_green; }));
    EXPECT_FALSE(shows([] { players[1].customs.ghost_color = color_green; }));
    ghost_stop();
    EXPECT_FALSE(shows([] { players[0].customs.ghost_color = color_blue; }));
}

TEST_F(World, AHeadCameraLeavesOutTheHeadItSitsInButNotItsGhostsHead) {
    ghost_start_one(0);
    look_down();
    const auto seen_in = [&](camera_mode mode, void (*draw)()) {
        // The mode changes without a camera update, so both pictures are taken from the same place
        // and differ just by what is left out.
        camera_state.mode = mode;
        begin_frame();
        set_color_id(color_green);
        draw();
        end_frame();
        return match.window().picture();
    };
    const auto ghost = [] { draw_bodies_flat(ghosts()[0], draw_kind::plain); };
    EXPECT_EQ(differing_pixels(seen_in(camera_mode::orbital, ghost), seen_in(camera_mode::zorv_head, ghost)),
              0);
    const auto fighter = [] { draw_bodies(players[0], 1); };
    EXPECT_GT(
        differing_pixels(seen_in(camera_mode::orbital, fighter), seen_in(camera_mode::zorv_head, fighter)),
        100);
    ghost_stop();
}

TEST_F(World, TheRoundDojoIsARingOfItsSize) {
    match.start({.dojotype = dojo_round, .dojosize = 250});
    look_down();
    // Size 250 is a radius of 2.5 around x = 1, so 2.3 lies inside the ring, 2.45 on its dark band
    // and 2.6 beyond it.
    EXPECT_EQ(match.look_at({1 + 2.3, -0.1, 0}), background);
    EXPECT_LT(match.look_at({1 + 2.45, -0.1, 0}).r, 30);
    EXPECT_EQ(match.look_at({1 + 2.6, -0.1, 0}), background);
}

TEST_F(World, AnImpactRingWaitsForItsFrameAndThenSpreads) {
    look_down();
    ground_impacts[0] = {
        .frame = 40, .position = {1, 0, 0}, .color_id = color_blue, .life = ground_impact_idle_life};
    // Drawing alone must not start the ring: eight pictures pass before its frame comes. From
    // frame 40 on it grows, and by frame 47 it has reached 2.45.
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_EQ(match.look_at({1 + 2.45, 0, 0}), background);
    }
    world.match_frame = 40;
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(match.look_at({1 + 2.45, 0, 0}), background);
        ++world.match_frame;
    }
    const screen_color ring = match.look_at({1 + 2.45, 0, 0});
    EXPECT_GT(ring.b, ring.r + 100);
}

TEST_F(World, AFighterWhoIsBeingCountedOutLiesInARing) {
    match.start({.flags = rule_flag_disqualification, .dqtimeout = 100});
    player_set_all_joints(0, motor_state::relax);
    // Single frames let the loop stop halfway through the count of 100, before the fighter is out.
    while (players[0].dq_frames < 50 && !world.game_over) {
        match.play(1);
    }
    ASSERT_FALSE(world.game_over);
    EXPECT_TRUE(shows([] { ground_impacts[0].color_id = color_green; }));
    // Once the frame count moves on without a step, the mark is no longer drawn, so a change of
    // its colour cannot be seen.
    ++world.match_frame;
    EXPECT_FALSE(shows([] { ground_impacts[0].color_id = color_blue; }));
}

TEST_F(World, BruisesFadeOnlyWhileTheFightMovesAndGoWithTheirMarks) {
    EXPECT_TRUE(shows([] { players[1].part_hit[body_head] = true; }));
    match.draw();
    // Two draws have passed since the hit, but the match is frozen and the bruise keeps its full
    // 1. Once the fight moves, a draw takes off 0.01, while the mark itself stays set.
    EXPECT_EQ(bruise_amount(1, body_head), 1);

    world_unfreeze();
    match.draw();
    EXPECT_FLOAT_EQ(bruise_amount(1, body_head), 0.99f);
    EXPECT_TRUE(players[1].part_hit[body_head]);

    reset_match();
    match.draw();
    EXPECT_EQ(bruise_amount(1, body_head), 0);
}

} // namespace
} // namespace zv::test
