// The match's side of a game in a room, with the records filled as the server's lines fill them.
#include "game/bouts/bout_list.h"
#include "game/fighter/damage.h"
#include "game/match/ghosts.h"
#include "game/match/playback.h"
#include "game/recording/keyframes.h"
#include "game/recording/snapshots.h"
#include "game/state/server_result.h"
#include "support/match_fixture.h"

namespace zv {
namespace {

using test::IsNear;

// Lives at namespace scope so that the hook's lambda can count without a capture. The fixture does
// not set it back to zero.
int turns_committed = 0;

// Puts a match in a room without a network: the hooks stand in for the connection, and the helpers
// write into server_result and the players what a server would send.
class RoomMatch : public test::match_fixture {
protected:
    static constexpr int own_id = 8;

    RoomMatch() {
        on_match.server_connected = [] { return true; };
        on_match.turn_commit_due = [] { ++turns_committed; };
        // The match itself asks for a rewind after its end, and this hook carries it out; the test
        // of the snapshot playback depends on it.
        on_match.rewind_due = rewind_match;
        game.own_client_id = own_id;
        game.network_games = 2;
        // The order of the rows decides the seats. The own id is in the second row, so the local
        // player becomes fighter 1, and the end marker closes the list after two.
        bout_list_update(0, {.id = 7, .name = "ann"});
        bout_list_update(1, {.id = own_id, .name = "bob"});
        bout_list_update(2, {.id = end_of_bouts});
    }

    static void start(game_rules rules = {}) {
        // Set after the caller's rules are taken, so each test has the same 20 seconds of reaction
        // time.
        rules.reactiontime = 20;
        start_match(match_kind::network, rules);
    }

    // Both players' turns, and a state one metre above where they are now.
    static void receive_turn(int final_frame) {
        for (player& who : fighters()) {
            read_body_states(std::span(who.bodies), who.received);
            for (dvec3& position : who.received.pos) {
                position.z += 1;
            }
            who.received_bits = state_bits_complete;
            who.ready = true;
        }
        server_result.final_frame = final_frame;
    }

    // Both lists are indexed by fighter: slot 1 of the winners and slot 0 of the losers are
    // filled, so fighter 1 beats fighter 0.
    static void receive_win(int frame) {
        server_result.decided = true;
        server_result.pending = true;
        server_result.frame = frame;
        server_result.winners = {no_player, 1};
        server_result.losers = {0, no_player};
        server_result.fighters[0].injury = 900;
    }
};

TEST_F(RoomMatch, SeatsThePlayerAndCommitsItsTurnOnlyWhenTimeIsUp) {
    start();
    EXPECT_EQ(players[1].name, "bob");
    EXPECT_EQ(game.selected_player, 1);
    // The limit itself is not yet late: 20 seconds are 20'000 ticks, and the turn is committed
    // only at 20'001.
    game.frame_tick = 20'000;
    tick(3);
    EXPECT_EQ(turns_committed, 0);

    game.frame_tick = 20'001;
    tick(3);
    EXPECT_EQ(turns_committed, 1);
}

TEST_F(RoomMatch, PlaysATurnWhenAllHasArrivedAndEndsItInTheServersState) {
    start();
    receive_turn(12);
    server_result.fighters[1].score = 55;
    // With a single part of one fighter's state missing, the turn must not start, though both
    // players are marked ready.
    players[0].received_bits &= ~state_bit_pos;
    tick(5);
    EXPECT_EQ(world.match_frame, 0);

    players[0].received_bits |= state_bit_pos;
    // The break is set for frame 4, so three ticks leave the neck whole and the fourth breaks it.
    players[0].scheduled_breaks[joint_neck] = {break_kind::fractured, 4};
    // `decided` stays false here, so `pending` alone must not be taken for a result, and the turn
    // still plays its twelve frames.
    server_result.pending = true; // as pressing the space key leaves it
    tick(3);
    EXPECT_FALSE(players[0].is_broken(joint_neck));
    tick(1);
    EXPECT_TRUE(players[0].is_broken(joint_neck));
    tick(20);
    EXPECT_EQ(world.match_frame, 12);
    EXPECT_THAT(position_of(0, body_head), IsNear(dvec3{1, 0.4, 3.59}, 1e-6));
    EXPECT_EQ(players[1].score, 55);
}

TEST_F(RoomMatch, LeavesDisqualificationToTheServerAndSparesTheGraceFrames) {
    start({.grace_frames = 5, .early_turn_length = 3, .flags = rule_flag_disqualification});
    // In a network match a head on the ground does not disqualify by itself; only the server's
    // word does.
    judge_ground_contact(players[0], body_head, {});
    EXPECT_FALSE(players[0].disqualified);
    // The match is at frame 0, inside the five grace frames, so the blow does no damage.
    EXPECT_EQ(apply_contact_damage(players[0], {1, body_head, 10, 10}), 0);

    // The disqualification falls on frame 2 of a turn of three, so it has taken effect when the
    // turn ends.
    server_result.fighters[0] = {.dq_value = 1, .dq_frame = 2};
    play_turn();
    EXPECT_EQ(world.match_frame, 3);
    EXPECT_TRUE(players[0].disqualified);

    // A replay has to spare the same grace frames, or its damage would part from that of the match
    // it shows.
    start_match(match_kind::replay, current_rules);
    EXPECT_EQ(apply_contact_damage(players[0], {1, body_head, 10, 10}), 0);
}

TEST_F(RoomMatch, ShowsTheFirstFightersGhostWhenAModeIsChosenWithoutAPreview) {
    start();
    ghost_toggle_all();
    ASSERT_FALSE(is_previewing());
    ghost_set_mode(1);
    // start() had selected fighter 1, the local seat. Choosing a mode without a preview moves the
    // selection to fighter 0.
    EXPECT_EQ(game.selected_player, 0);
    EXPECT_EQ(world.ghost_mode, ghost_view::one);
    EXPECT_FALSE(ghosts()[0].hidden);
    EXPECT_TRUE(ghosts()[1].hidden);
}

TEST_F(RoomMatch, EndsAtTheServersFrameAndIsThenShownFromItsSnapshots) {
    start();
    receive_turn(14);
    receive_win(14);
    tick(14);
    EXPECT_EQ(world.winner(), 1);
    EXPECT_EQ(players[0].injury, 900);
    EXPECT_THAT(position_of(0, body_head), IsNear(dvec3{1, 0.4, 3.59}, 1e-6));

    // The wait after the result runs out within these ticks. The match rewinds and plays again
    // from snapshots, so game_over is cleared until the final frame returns.
    tick(101);
    EXPECT_TRUE(snapshot_playback);
    EXPECT_FALSE(world.game_over);
    tick(15);
    EXPECT_EQ(world.winner(), 1);
    // The raised head shows that the snapshots hold the server's final state and not just the
    // simulated one.
    EXPECT_THAT(position_of(0, body_head), IsNear(dvec3{1, 0.4, 3.59}, 1e-6));
    tick(100);
    EXPECT_EQ(world.match_frame, 0);
}

TEST_F(RoomMatch, EndsBetweenTurnsWhenTheOpponentLeaves) {
    start();
    receive_turn(10);
    // The turn ends at frame 10 and the match then waits, so the win arrives with nothing being
    // simulated. One tick must be enough to take it up.
    tick(20);
    receive_win(10);
    tick(1);
    EXPECT_EQ(world.result_frame, 10);
    EXPECT_EQ(world.winner(), 1);
}

TEST_F(RoomMatch, PlaysOutATurnAfterAResetButWaitsAfterAResult) {
    start();
    receive_turn(10);
    // Four of the ten frames are played before the reset, which leaves the six that are checked
    // below.
    tick(4);
    reset_match();
    tick(20);
    // The rest of the turn plays from the first frame; the server's state was for other frames.
    EXPECT_EQ(world.match_frame, 6);

    // After a result the match runs on with no turn, and nothing would stop it.
    start();
    receive_turn(10);
    receive_win(10);
    tick(14);
    ASSERT_TRUE(world.game_over);
    reset_match();
    tick(20);
    EXPECT_EQ(world.match_frame, 0);
}

TEST_F(RoomMatch, TriesABatchOutWithoutRecordingItAndGoesBack) {
    start({.turn_sync = 4});
    player_set_all_joints(1, motor_state::forward);
    const dvec3 hand = position_of(1, body_r_hand);
    // Two tries of four frames pass without anything being recorded, so the match can go back to
    // the keyframe taken at the start of the turn.
    play_turn(4);
    play_turn(4);
    EXPECT_EQ(world.recorded_frames, 0);

    set_match_frame(world.turn_keyframe_frame);
    EXPECT_THAT(position_of(1, body_r_hand), IsNear(hand, 1e-7));
    // Once the batch is marked sent, the arriving turn is the real one: it is recorded, the batch
    // opens again, and the keyframe moves to the turn's end at frame 10.
    game.turn_sync = batch_state::sent;
    receive_turn(10);
    tick(20);
    EXPECT_EQ(world.recorded_frames, 1);
    EXPECT_EQ(game.turn_sync, batch_state::open);
    EXPECT_EQ(world.turn_keyframe_frame, 10);
}

} // namespace
} // namespace zv
