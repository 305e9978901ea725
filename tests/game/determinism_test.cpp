// A replay is the match, bit for bit.
#include "base/math/md5.h"
#include "game/fighter/grips.h"
#include "game/files/replay_file.h"
#include "game/match/ghosts.h"
#include "game/match/playback.h"
#include "game/physics/env_objects.h"
#include "game/recording/keyframes.h"
#include "support/match_fixture.h"

#include <random>

namespace zv {
namespace {

// Mod text for the odd seeds and for the fixed match. It adds jointed and moving objects, thrusts
// and a force on the head, so a replay has to bring back more than two plain fighters.
constexpr std::string_view playground = R"(
env_obj 1
   shape sphere
   sides 0.3
   pos 1.6 -0.1 2.8
   mass 0.05
env_obj 2
   flag 8
   pos 0 -0.1 3.4
env_obj 3
   shape cylinder
   sides 0.1 1.2
   pos 0 -0.1 2.4
   rot 10 0 0
   flag 4
   thrust 7 1 0 0
env_obj_joint 1 2 3
   pos 0 -0.1 3.2
   axis 0 1 0
   range 3 -3
body r_foot
   thrust 30 0 0 2
body head
   force 0 3 0
   rot 10 0 0
)";

// All that is to be seen of a frame.
struct frame_state {
    std::array<body_states<body_count>, max_fighters> bodies;
    object_states objects;
    std::array<float, max_fighters> injuries;
    std::array<float, max_fighters> scores;
    std::array<int, max_fighters> breaks;
    bool over;
    int winner;

    // Compares with no tolerance for the floats: a score that differs in its last bit fails a
    // test, and a NaN would make a frame unequal even to itself.
    bool operator==(const frame_state&) const = default;
};

// The state after each frame of a match.
using history = std::vector<frame_state>;

frame_state present_state() {
    frame_state state{.over = world.game_over, .winner = world.winner()};
    for (const player& who : fighters()) {
        read_body_states(std::span(who.bodies), state.bodies[who.slot]);
        state.injuries[who.slot] = who.injury;
        state.scores[who.slot] = who.score;
        state.breaks[who.slot] = who.break_count;
    }
    read_body_states(moving_env_bodies(), state.objects);
    return state;
}

// Keeps frames[n - 1] as the state after frame n. A step that does not take the match past the
// frames already stored adds nothing: with 5 entries, match_frame has to reach 6. This also lets
// play_on carry on from an opening that replay has filled.
void step_into(history& frames) {
    step_match();
    if (world.match_frame > std::ssize(frames)) {
        frames.push_back(present_state());
    }
}

class Determinism : public test::match_fixture, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to count - 1; count must be above zero. Each call takes one number from the seeded
    // stream, so an added or removed call changes what comes later in that seed's match.
    int pick(int count) { return static_cast<int>(random_() % count); }

    void start_random_match() {
        // matchframes comes out at 120 to 159 and the dismember threshold at 50 to 109. A factor
        // of pick(2) switches a term on or off: disqualification joins the flags only when it
        // yields 1.
        const game_rules rules{
            .matchframes = 120 + pick(40),
            .turnframes = {10, 17, 5},
            .turnframes_count = 3,
            .engagedistance = 50 + pick(40),
            .engagerotation = pick(2) * pick(360),
            .damage = pick(2),
            .flags = rule_flag_dismemberment | rule_flag_fracture | pick(2) * rule_flag_disqualification,
            .dismemberthreshold = 50 + pick(60),
            .fracturethreshold = 40 + pick(60),
            .gravity = {0, 0.12345678f, -9.82f - static_cast<float>(pick(20))},
        };
        if (GetParam() % 2 == 0) {
            start_holding(rules);
        } else {
            start_in_mod(playground, rules);
        }
    }

    // A fighter sometimes passes, so that there are keyframes which list only the other.
    void make_random_move(int slot) {
        if (pick(4) == 0) {
            return;
        }
        for (int change = 0; change < 10; ++change) {
            joint_set_state(slot, pick(joint_count), static_cast<motor_state>(1 + pick(4)));
        }
        player_set_grip(slot, hand_body(pick(2)), pick(4) == 0 ? grip_state::released : grip_state::gripping);
    }

    // Plays on to the end of the match, with a look at the ghosts before each turn.
    history play_on(history frames = {}) {
        // The ghosts run for 0 to 7 ticks, so turns begin with previews at different stages.
        // Whatever a ghost left behind in the real match would show as a difference, since replay
        // starts no ghosts.
        while (!world.game_over) {
            make_random_move(0);
            make_random_move(1);
            pick(2) == 0 ? ghost_start_all() : ghost_start_one(pick(2));
            tick(pick(8));
            for (begin_turn(); is_simulating();) {
                step_into(frames);
            }
        }
        return frames;
    }

    // Rewinds the shared world, steps until the match is over or last_frame is reached, and leaves
    // the world standing there, which the edit test relies on. replay(40) returns at most 40
    // states; replay(0) only rewinds.
    static history replay(int last_frame = 1000) {
        history frames;
        for (rewind_match(); !world.game_over && world.match_frame < last_frame;) {
            step_into(frames);
        }
        return frames;
    }

    // mismatch stops at the end of the shorter history, so a replay that breaks off early is
    // reported at its own length. The printed number is an index: 0 stands for the state after
    // frame 1.
    static void expect_same(const history& live, const history& replayed, std::string_view how) {
        const auto difference = std::ranges::mismatch(live, replayed);
        EXPECT_TRUE(live == replayed) << how << " it differs from frame " << difference.in1 - live.begin();
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(Determinism, AReplayIsTheMatchWhateverWasPlayedBefore) {
    start_random_match();
    // Played only for what it leaves behind in the shared state; its history is dropped.
    play_on();
    start_holding(edit_rules);
    const history live = play_on();
    ASSERT_TRUE(write_replay_file("match.rpl", replay_names::players));
    expect_same(live, replay(), "Rewound,");

    // Another match takes the place of the one in memory, so the replay that follows has to come
    // from the file.
    start_holding({.matchframes = 30, .engagedistance = 40});
    play_on();
    ASSERT_TRUE(read_replay_file("match.rpl"));
    expect_same(live, replay(), "Loaded,");
}

TEST_P(Determinism, AnEditedMatchIsItsReplay) {
    start_random_match();
    const int length = static_cast<int>(play_on().size());
    // The last keyframe is never chosen, and at least two must exist for pick to get a positive
    // count.
    const int keyframe_frame = keyframes[pick(world.recorded_frames - 1)].frame;
    const history opening = replay(pick(2) == 0 ? keyframe_frame : pick(length));
    ASSERT_TRUE(edit_match_from_here());
    // The opening is passed in, so live covers the whole edited match and not just the new part.
    const history live = play_on(opening);
    ASSERT_TRUE(write_replay_file("edited.rpl", replay_names::players));
    expect_same(live, replay(), "Rewound,");

    ASSERT_TRUE(read_replay_file("edited.rpl"));
    expect_same(live, replay(), "Loaded,");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Determinism, testing::Range(0, 10));

using ExactReplay = test::match_fixture;

TEST_F(ExactReplay, ABreakInTheLastFrameDecidesTheAutosavedReplayToo) {
    set_option(opt::autosave, 1);
    start_holding({.matchframes = 20});
    play_turn(19);
    // Nineteen of the 20 frames are done, so the mark can only take effect in the last step.
    players[1].joints[joint_neck].cut_pending = break_kind::dismembered;
    play_turn();
    ASSERT_EQ(world.winner(), 0);

    ASSERT_TRUE(read_replay_file("autosave/zorv_vs_uke-15000_0.rpl"));
    rewind_match();
    tick(20);
    EXPECT_EQ(world.winner(), 0);
}

TEST_F(ExactReplay, MovesThatAScriptMakesAsAFrameBeginsAreRecorded) {
    on_match.frame_entered = [] {
        // The hook acts only in the live match. If it acted in the replay too, the test would pass
        // even with the move missing from the recording.
        if (!is_replaying() && world.match_frame == 3) {
            joint_set_state(1, joint_abs, motor_state::forward);
        }
    };
    start_holding({.matchframes = 20});
    play_turn(20);
    const frame_state live = present_state();

    rewind_match();
    tick(20);
    EXPECT_TRUE(present_state() == live);
}

TEST_F(ExactReplay, AFractureLeavesNoTraceInAJointThatHasNoStops) {
    start_in_mod("joint r_shoulder\n range 4 -4", {.flags = rule_flag_fracture});
    joint_set_state(0, joint_r_shoulder, motor_state::forward);
    play_turn(1);
    const frame_state live = present_state();
    play_turn(25);
    // Makes sure that the joint has swung well away from its start before it is fractured and the
    // match rewound.
    ASSERT_LT(dJointGetHingeAngle(players[0].hinges[joint_r_shoulder]), -1.3);
    players[0].joints[joint_r_shoulder].cut_pending = break_kind::fractured;
    play_turn(2);

    rewind_match();
    tick(1);
    EXPECT_TRUE(present_state() == live);
}

TEST_F(ExactReplay, AReplayWithoutKeyframesCanBeEditedAndSavedAgain) {
    start_in_mod("env_obj 1\n pos 5 5 1\n rot 10 20 30");
    ASSERT_TRUE(write_replay_file("empty.rpl", replay_names::players));
    ASSERT_TRUE(read_replay_file("empty.rpl"));
    ASSERT_TRUE(edit_match_from_here());
    play_turn(5);
    const frame_state live = present_state();

    ASSERT_TRUE(write_replay_file("edited.rpl", replay_names::players));
    ASSERT_TRUE(read_replay_file("edited.rpl"));
    rewind_match();
    tick(5);
    EXPECT_TRUE(present_state() == live);
}

// Every fighter's and object's state after each frame of a fixed match, as the usual build plays it. A build
// that rounds differently, such as one that fuses multiplications and additions, plays another match.
TEST_F(ExactReplay, AFixedMatchPlaysTheSameInEveryBuild) {
    // One turn length of 10 gives 30 rounds of moves in 300 frames, and disqualification is left
    // out of the flags, so a fall does not cut the match short.
    start_in_mod(playground, {
                                 .matchframes = 300,
                                 .turnframes = {10},
                                 .turnframes_count = 1,
                                 .engagedistance = 70,
                                 .engagerotation = 37,
                                 .damage = 1,
                                 .flags = rule_flag_dismemberment | rule_flag_fracture,
                                 .dismemberthreshold = 60,
                                 .fracturethreshold = 50,
                                 .gravity = {0, 0.12345678f, -9.82f},
                             });
    std::mt19937 random{2026};
    md5_context digest;
    while (!world.game_over) {
        for (const player& who : fighters()) {
            for (int joint = 0; joint < joint_count; ++joint) {
                joint_set_state(who.slot, joint, static_cast<motor_state>(1 + random() % 4));
            }
            // Drawn in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated; the call below thus holds a single draw.
            const int hand = static_cast<int>(random() % 2);
            player_set_grip(who.slot, hand_body(hand),
                            random() % 4 == 0 ? grip_state::released : grip_state::gripping);
        }
        for (begin_turn(); is_simulating();) {
            step_match();
            const frame_state state = present_state();
            // Hashes raw bytes, so 0 and -0 differ here, and a change to the size or layout of
            // these arrays changes the digest as well.
            md5_update(digest, {reinterpret_cast<const char*>(&state.bodies), sizeof state.bodies});
            md5_update(digest, {reinterpret_cast<const char*>(&state.objects), sizeof state.objects});
        }
    }
    EXPECT_EQ(world.match_frame, 300);
    EXPECT_EQ(md5_digest_hex(md5_final(digest)), "b1654ef5d45802c6f0c24c7b75934173");
}

} // namespace
} // namespace zv
