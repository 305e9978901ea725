/*
 * Drives whole matches through the fixture and checks their course: turns and results, pausing and
 * resetting, ghost previews, and the keyframes and snapshots that record what was played. A test
 * starts a match, lets time pass with tick or play_turn and reads the global state; where the
 * order of events matters, it hangs a lambda on on_match. Between turns a live match waits, so a
 * test may tick longer than a turn lasts and still know the frame it stops at. Where no turn
 * length is given, a turn has ten frames.
 */
#include "game/fighter/breaks.h"
#include "game/fighter/grips.h"
#include "game/match/ghosts.h"
#include "game/match/playback.h"
#include "game/recording/keyframes.h"
#include "game/recording/snapshots.h"
#include "support/match_fixture.h"

namespace zv {
namespace {

using test::IsNear;
using testing::ElementsAre;

using MatchFlow = test::match_fixture;
using Ghosts = test::match_fixture;
using Recording = test::match_fixture;

std::vector<int> recorded_frames() {
    std::vector<int> frames;
    for (const keyframe& record : std::span(keyframes).first(world.recorded_frames)) {
        frames.push_back(record.frame);
    }
    return frames;
}

TEST_F(MatchFlow, WaitsForEachTurnAndCyclesThroughTheirLengths) {
    // Static, so that the hook, a lambda without captures, can reach it.
    static std::vector<int> turn_ends;
    on_match.turn_ended = [] { turn_ends.push_back(world.match_frame); };
    start_holding({.turnframes = {10, 3}, .turnframes_count = 2});
    tick(30);
    EXPECT_THAT(position_of(0, body_head), IsNear(dvec3{1, 0.4, 2.59}, 1e-6));

    // Turns of 10, 3 and again 10 frames end at 10, 13 and 23; the 30 ticks outlast each of them
    // and the surplus moves nothing. play_turn(1) then brings its own length and ends at 24.
    for (int turn = 0; turn < 3; ++turn) {
        begin_turn();
        tick(30);
    }
    play_turn(1);
    EXPECT_THAT(turn_ends, ElementsAre(10, 13, 23, 24));
}

TEST_F(MatchFlow, IsWonOnWholePointsAtTheLastFrame) {
    // 1500.7 and 1500.2 are both 1500 whole points, hence a draw. The wins checked at the end add
    // up over the three matches, and the draw counts for neither side.
    const struct {
        float first, second;
        int winner;
    } cases[] = {{1500.7f, 1500.2f, no_player}, {10, 9, 0}, {-5, 0, 1}};
    for (const auto& each : cases) {
        start_holding({.matchframes = 5});
        players[0].score = each.first;
        players[1].score = each.second;
        play_turn();
        EXPECT_EQ(world.result_frame, 5);
        EXPECT_EQ(world.winner(), each.winner);
        EXPECT_EQ(world.result_code == match_result_code::draw, each.winner == no_player);
    }
    EXPECT_THAT(world.wins, ElementsAre(1, 1));
}

TEST_F(MatchFlow, ALoneFighterPlaysOnUntilItIsDisqualified) {
    start_holding({.flags = rule_flag_disqualification, .players = 1});
    play_turn();
    tick(5);
    EXPECT_FALSE(world.game_over);

    player_set_all_joints(0, motor_state::relax);
    play_turn(490);
    EXPECT_EQ(world.result_code, match_result_code::disqualification);
    EXPECT_EQ(world.winner(), no_player);
}

TEST_F(MatchFlow, RunsOnAfterItsEndAndThenGivesWayToAReplay) {
    static std::vector<std::string> events;
    on_match.match_ended = [](match_result_code) { events.emplace_back("ended"); };
    on_match.result_reached = [] { events.push_back("result at " + std::to_string(world.match_frame)); };
    // Turns the match into a browsed replay. When that replay has run past its end,
    // next_replay_due comes instead of a second rewind, and "ended" is not reported again. The
    // first run takes 106 of the 220 ticks, which leaves room for the second.
    on_match.rewind_due = [] {
        events.push_back("rewind at " + std::to_string(world.match_frame));
        game.replay_mode = replay_state::browsing;
        rewind_match();
    };
    on_match.next_replay_due = [] { events.emplace_back("next replay"); };
    start_holding({.matchframes = 5});
    begin_turn();
    tick(220);

    EXPECT_THAT(events, ElementsAre("ended", "result at 5", "rewind at 106", "result at 5", "next replay"));
}

TEST_F(MatchFlow, AScriptMayStopOrReplaceTheMatchAsAFrameBegins) {
    on_match.frame_entered = [] {
        if (world.match_frame == 3) {
            world_freeze();
        } else if (world.match_frame == 6) {
            // A match started inside the hook replaces the one whose step is under way. The rest
            // of that step must not advance the new match, so its frame is still 0.
            start_match(match_kind::local, {.players = 1});
        }
    };
    start_holding();
    play_turn();
    EXPECT_EQ(world.match_frame, 3);

    play_turn();
    EXPECT_EQ(world.match_frame, 0);
    EXPECT_EQ(world.num_players, 1);
}

TEST_F(MatchFlow, FallsBackToTheBuiltInWorldWhenTheModIsMissing) {
    start_holding({.matchframes = 77, .mod = "missing.zvm"});

    EXPECT_THAT(messages(), ElementsAre("Unable to load mod missing.zvm"));
    EXPECT_EQ(current_rules, (game_rules{.matchframes = 77}));
    EXPECT_EQ(edit_rules, current_rules);
}

TEST_F(MatchFlow, LeavesTheUsersRulesAloneInOtherPeoplesGames) {
    start_in_mod("gamerule\nmatchframes 300\n");
    // Set only in edit_rules. The replay and the network match run on their own rules and must
    // leave this 700 for the local match at the end.
    edit_rules.matchframes = 700;
    start_match(match_kind::replay, {.matchframes = 40});
    EXPECT_EQ(current_rules.matchframes, 40);
    start_match(match_kind::network, {.matchframes = 50});
    EXPECT_EQ(current_rules.matchframes, 50);
    EXPECT_TRUE(is_multiplayer());

    start_match(match_kind::local, edit_rules);
    EXPECT_EQ(current_rules.matchframes, 700);
    EXPECT_FALSE(is_multiplayer());
}

TEST_F(MatchFlow, APausedReplayCanBeSteppedFrameByFrame) {
    // Pauses again when a step ends, so the second toggle below yields a single frame: 20 becomes
    // 21 although five ticks pass.
    on_match.replay_step_ended = [] { toggle_match_pause(0); };
    start_holding();
    play_turn();
    rewind_match();
    tick(20);
    toggle_match_pause(1);
    tick(5);
    EXPECT_EQ(world.match_frame, 20);

    toggle_match_pause(1);
    tick(5);
    EXPECT_EQ(world.match_frame, 21);
}

TEST_F(MatchFlow, AResetKeepsTheTurnThatRunsAndTheTurnLengthsToCome) {
    static std::vector<int> turn_ends;
    on_match.turn_ended = [] { turn_ends.push_back(world.match_frame); };
    start_holding({.turnframes = {10, 3}, .turnframes_count = 2});
    begin_turn();
    tick(4);
    // Four of the turn's 10 frames are played when the reset comes. The turn keeps its other 6 and
    // ends at frame 6, counted from the reset; the next one, of 3 frames, ends at 9.
    reset_match();
    EXPECT_FALSE(world.game_paused);
    tick(30);
    begin_turn();
    tick(30);
    EXPECT_THAT(turn_ends, ElementsAre(6, 9));

    // A replay rewound in the middle of a step stops where the step would have.
    on_match.replay_step_ended = [] { toggle_match_pause(0); };
    rewind_match();
    tick(20);
    toggle_match_pause(0);
    // Starts a step of two frames. One is played, the rewind goes back to 0, and the remaining one
    // ends the step at frame 1.
    toggle_match_pause(2);
    tick(1);
    rewind_match();
    tick(20);
    EXPECT_EQ(world.match_frame, 1);
}

TEST_F(Ghosts, ForetellTheTurnAndLeaveTheFightersStill) {
    start_holding();
    // The arm is taken off beforehand, so that the forecast has to follow a loose part too.
    joint_dismember(players[0], joint_l_shoulder);
    play_turn();
    player_set_all_joints(0, motor_state::forward);
    const dvec3 before = position_of(0, body_l_hand);
    ghost_start_one(0);
    tick(20);
    const dvec3 torn_off_hand = body_position(ghosts()[0].bodies[body_l_hand]);
    const dvec3 foot = body_position(ghosts()[0].bodies[body_r_foot]);
    EXPECT_EQ(position_of(0, body_l_hand), before);

    play_turn(20);
    EXPECT_THAT(position_of(0, body_l_hand), IsNear(torn_off_hand, 1e-3));
    EXPECT_THAT(position_of(0, body_r_foot), IsNear(foot, 1e-3));
}

TEST_F(Ghosts, LoopOverAsManyFramesAsTheirModeAsks) {
    // Row 2 takes its 20 frames from the first turn's length. Once the frames are computed, the
    // next tick shows the fighter's present pose. Of 20 frames 19 are shown: 18 more ticks reach
    // the last of them, and one more is back at the start.
    const struct { int row, frames; } cases[] = {{0, 100}, {1, 400}, {2, 20}};
    for (const auto& [row, frames] : cases) {
        start_match(match_kind::local, {.turnframes = {20, 30}, .turnframes_count = 2});
        ghost_set_mode(row);
        tick(frames - 1);
        EXPECT_FALSE(ghost_ready());
        tick(1);
        EXPECT_TRUE(ghost_ready());
        tick(1);
        EXPECT_THAT(body_position(ghosts()[0].bodies[body_head]), IsNear(position_of(0, body_head), 1e-9));
        // The loop leaves out the last frame computed.
        tick(frames - 2);
        EXPECT_THAT(body_position(ghosts()[0].bodies[body_head]),
                    testing::Not(IsNear(position_of(0, body_head), 1e-9)));
        tick(1);
        EXPECT_THAT(body_position(ghosts()[0].bodies[body_head]), IsNear(position_of(0, body_head), 1e-9));

        ghost_set_mode(row);
        EXPECT_EQ(is_previewing(), row != 0);
    }
}

TEST_F(Ghosts, TakeANewModeInAReplayOnlyWhileItDoesNotPlay) {
    const struct {
        replay_state replay;
        bool previewing;
    } cases[] = {{replay_state::live, true}, {replay_state::playing, false}, {replay_state::browsing, true}};
    for (const auto& each : cases) {
        start_holding();
        // Stopped first, so that a preview found below can only come from ghost_set_mode.
        ghost_stop();
        game.replay_mode = each.replay;
        ghost_set_mode(1);
        EXPECT_EQ(is_previewing(), each.previewing) << static_cast<int>(each.replay);
    }
}

TEST_F(Ghosts, AHiddenGhostStaysAsleepWhenTheShownOneHoldsIt) {
    start_holding();
    player_toggle_grip(0, body_r_hand);
    grab(players[0], hand_right, players[1].body_geoms[body_l_hand], {});
    ghost_start_one(0);
    tick(50);

    // Without this hold the next check would prove little, since nothing would pull at the hidden
    // ghost.
    EXPECT_NE(ghosts()[0].holds[hand_right].joint, nullptr);
    EXPECT_EQ(body_position(ghosts()[1].bodies[body_head]), position_of(1, body_head));
}

TEST_F(Ghosts, GoRoundForASpectatorAndNeverInterruptATurn) {
    start_holding();
    // What is shown, whose it is, and what the next turn's end will show.
    std::vector<std::tuple<ghost_view, int, ghost_view>> seen;
    const auto look = [&] { seen.emplace_back(world.ghost_mode, game.selected_player, ghost_selection); };
    // The third click shows one ghost but leaves the choice for the next turn's end at all, which
    // is why the two are noted apart.
    for (const int clicked : {0, 1, 1, 0}) {
        ghost_cycle(clicked);
        look();
    }
    // With nobody selected, the first fighter's ghost shows, and the choice stays as it was.
    ghost_toggle_one();
    look();
    ghost_toggle_one();
    look();
    using enum ghost_view;
    using testing::FieldsAre;
    EXPECT_THAT(seen, ElementsAre(FieldsAre(one, 0, one), FieldsAre(all, no_player, all),
                                  FieldsAre(one, 0, all), FieldsAre(none, no_player, none),
                                  FieldsAre(one, 0, none), FieldsAre(none, 0, none)));

    begin_turn();
    ghost_toggle_all();
    ghost_cycle(0);
    ghost_set_mode(1);
    EXPECT_TRUE(is_simulating());

    // A lone fighter has no other one to turn to.
    start_holding({.players = 1});
    ghost_toggle_all();
    ghost_cycle(0);
    EXPECT_EQ(world.ghost_mode, all);
}

TEST_F(Recording, HoldsOnlyChangesAndStopsWhenFull) {
    start_holding();
    play_turn();
    play_turn();
    set_player_emote(1, "hello", 1);
    play_turn();
    // The turns start at 0, 10 and 20. Nothing changed at 10, so there is no keyframe for it; the
    // emote brings one at 20, in which the other fighter has no bits set.
    EXPECT_THAT(recorded_frames(), ElementsAre(0, 20));
    EXPECT_EQ(keyframes[1].fighters[0].state_bits, 0);
    EXPECT_EQ(keyframes[1].fighters[1].emote, "hello");

    on_match.frame_entered = [] { joint_set_state(0, joint_neck, motor_state::hold); };
    play_turn(300);
    EXPECT_EQ(world.recorded_frames, max_keyframes);
    // With one new keyframe for each frame from 30 on, frame 283 brings the 254th, which makes 256
    // with the two before. Recording then stops while the match goes on to 330.
    EXPECT_EQ(keyframes.back().frame, 283);
    EXPECT_EQ(world.match_frame, 330);
}

TEST_F(Recording, TakesNoEmoteOverFromTheReplayBefore) {
    start_holding();
    set_player_emote(1, "hello", 1);
    play_turn();
    rewind_match();
    tick(1);

    start_holding();
    play_turn();
    EXPECT_EQ(keyframes[0].fighters[1].emote, "");
}

TEST_F(Recording, EditingDropsOnlyWhatLiesAhead) {
    start_holding();
    for (int turn = 0; turn < 4; ++turn) {
        joint_toggle_hold_relax(0, joint_neck);
        play_turn();
    }
    const auto edit_at = [](int frame) {
        rewind_match();
        tick(frame);
        EXPECT_TRUE(edit_match_from_here());
    };
    edit_at(15);
    EXPECT_THAT(recorded_frames(), ElementsAre(0, 10));

    joint_toggle_hold_relax(0, joint_abs);
    begin_turn();
    // The match stands at 18 now, so the keyframe made at 15 lies behind the edit and stays.
    tick(3);
    EXPECT_TRUE(edit_match_from_here());
    EXPECT_THAT(recorded_frames(), ElementsAre(0, 10, 15));

    // Drops the keyframe at 15 and lets the one at 10 be recorded anew, with the move made below
    // in it.
    edit_at(10);
    joint_set_state(1, joint_abs, motor_state::back);
    play_turn();
    EXPECT_THAT(recorded_frames(), ElementsAre(0, 10));
    EXPECT_EQ(keyframes[1].fighters[1].joint_state[joint_abs], motor_state::back);
}

TEST_F(Recording, SnapshotsBringBackPoseBreaksInjuriesAndEmotesButNotTheScore) {
    start_holding();
    play_turn();
    const dvec3 head = position_of(0, body_head);
    set_player_emote(0, "ouch", 1);
    play_turn(1);
    // The neck goes after frame 11 is played, so the snapshot of 11 has the break and that of 10
    // does not.
    joint_dismember(players[0], joint_neck);
    play_turn(50);
    // Cleared, so that the text found after snapshot_restore(10) can only come from the snapshot.
    players[0].emote = {};
    const float final_score = players[0].score;
    ASSERT_LT(final_score, 0);

    snapshot_restore(11);
    EXPECT_TRUE(players[0].is_broken(joint_neck));
    EXPECT_EQ(players[0].emote.text, "");
    snapshot_restore(10);
    EXPECT_FALSE(players[0].is_broken(joint_neck));
    EXPECT_EQ(players[0].injury, 0);
    EXPECT_EQ(players[0].score, final_score);
    EXPECT_EQ(players[0].break_count, 1);
    EXPECT_EQ(players[0].emote.text, "ouch");
    EXPECT_THAT(position_of(0, body_head), IsNear(head, 1e-7));

    // One below and one above the range of 0 to max_snapshots - 1; saving there must leave no
    // valid snapshot.
    for (const int frame : {-1, max_snapshots}) {
        snapshot_save(frame);
        EXPECT_FALSE(snapshot_is_valid(frame));
    }
    start_holding();
    EXPECT_FALSE(snapshot_any());
}

} // namespace
} // namespace zv
