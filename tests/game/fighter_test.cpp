/*
 * Checks what the rules do to a fighter: which joint changes and grips are accepted, how a blow
 * turns into injury and score, who is put out by touching the ground, and when a joint breaks.
 * Apart from the name tables, a test starts a match through the shared fixture, calls a rule
 * function or plays some frames, and reads the global players and world. Since that state is
 * shared, each case in a table starts a match of its own.
 */
#include "game/fighter/breaks.h"
#include "game/fighter/damage.h"
#include "game/fighter/grips.h"
#include "game/physics/blood.h"
#include "game/physics/env_objects.h"
#include "game/state/ground_impacts.h"
#include "support/match_fixture.h"

namespace zv {
namespace {

using enum motor_state;

using Joints = test::match_fixture;
using Grips = test::match_fixture;
using Damage = test::match_fixture;
using Disqualification = test::match_fixture;
using Breaks = test::match_fixture;

// An object that overlaps the first fighter's right hand.
std::string object_at_hand(int flag) {
    // The position fits the pose in which a match starts. The text ends in a newline so that a
    // further block can be appended, as the blade test does.
    return "env_obj 1\nsides 0.2 0.2 0.2\nmass 0.001\npos -0.52 0.4 2.24\nflag " + std::to_string(flag) +
           "\n";
}

// The second fighter flies into the first, chest to chest.
void throw_second_fighter(double speed) {
    // Every body gets the same velocity, so the fighter travels as one piece; the first fighter
    // stands further along y.
    for (dBodyID body : players[1].bodies) {
        set_body_linear_vel(body, {0, speed, 0});
    }
}

TEST(Anatomy, AnswersForIndicesBeyondItsTables) {
    EXPECT_STREQ(joint_name(joint_count), "JOINTS");
    EXPECT_STREQ(joint_name(25), "NONE");
    EXPECT_STREQ(body_name(body_count), "BODYPARTS");
    EXPECT_STREQ(body_name(no_body), "NONE");
    EXPECT_STREQ(motor_state_name(static_cast<motor_state>(5)), "NO_SUCH_MOTOR_STATE");
    EXPECT_EQ(body_joint_index(body_count), no_joint);
    EXPECT_EQ(joint_display_body(joint_count), no_body);
}

TEST_F(Joints, StepThroughTheirStates) {
    // The rows form a cycle of forward, back, hold, relax and round again. The hold and relax
    // toggle turns hold into relax and the other three states into hold.
    const struct {
        motor_state from, cycled, cycled_back, hold_relax, fwd_back;
    } cases[] = {
        {forward, back, relax, hold, back},
        {back, hold, forward, hold, forward},
        {hold, relax, back, relax, forward},
        {relax, forward, hold, hold, forward},
    };
    for (const auto& each : cases) {
        // Starts a new match for each step, so that one column's change does not feed the next.
        const auto after = [&](auto step) {
            start_match(match_kind::local, {});
            apply_motor_state(players[0], joint_abs, each.from);
            EXPECT_TRUE(step(0, joint_abs));
            return joint_get_state(players[0], joint_abs);
        };
        // joint_cycle_state has a third parameter with a default, which is lost when the function
        // itself is passed on, so a lambda makes the call.
        EXPECT_EQ(after([](int slot, int joint) { return joint_cycle_state(slot, joint); }), each.cycled);
        EXPECT_EQ(after([](int slot, int joint) {
                      return joint_cycle_state(slot, joint, cycle_direction::backward);
                  }),
                  each.cycled_back);
        EXPECT_EQ(after(joint_toggle_hold_relax), each.hold_relax);
        EXPECT_EQ(after(joint_toggle_fwd_back), each.fwd_back);
    }
}

TEST_F(Joints, RefuseBadIndicesBrokenJointsAndChangesDuringATurn) {
    start_holding();
    EXPECT_FALSE(joint_set_state(no_player, joint_abs, back));
    EXPECT_FALSE(joint_set_state(player_count, joint_abs, back));
    EXPECT_FALSE(joint_set_state(0, joint_count, back));
    // The joint holds already, and asking for the state it has counts as no change.
    EXPECT_FALSE(joint_set_state(0, joint_abs, hold));

    joint_break(players[0], joint_neck, break_kind::fractured);
    joint_dismember(players[0], joint_r_wrist);
    EXPECT_FALSE(joint_set_state(0, joint_neck, back));
    EXPECT_FALSE(joint_cycle_state(0, joint_r_wrist));

    begin_turn();
    EXPECT_FALSE(joint_toggle_fwd_back(0, joint_abs));
    player_toggle_grip(0, body_r_hand);
    EXPECT_FALSE(hand_will_grip(players[0], hand_right));
}

TEST_F(Grips, ShapeTheHandForTheGripAskedForEvenWhenItGripsAlready) {
    const dvec3 normal = to_dvec3(default_fighter().bodies[body_r_hand].sides);
    const dvec3 gripping = to_dvec3(default_fighter().bodies[body_r_hand].alt_sides);
    const struct {
        grip_state asked;
        dvec3 sides;
    } cases[] = {
        {grip_state::gripping, gripping}, {grip_state::released, normal}, {grip_state::unchanged, normal}};
    for (const auto& each : cases) {
        start_holding();
        player_set_grip(0, body_r_hand, grip_state::gripping);
        // The hand has to grip already, which takes a frame. After that its shape is expected to
        // be the normal one unless gripping is asked for again, so unchanged gives the normal
        // sides too.
        play_turn(1);
        ASSERT_EQ(players[0].grip[hand_right], grip_state::gripping);
        player_set_grip(0, body_r_hand, each.asked);
        EXPECT_EQ(shape_of(players[0].body_geoms[body_r_hand]).sides, each.sides);
    }
}

TEST_F(Grips, HoldAnObjectUntilTheHandIsOpened) {
    start_in_mod(object_at_hand(0));
    player_toggle_grip(0, body_r_hand);
    play_turn(60);
    EXPECT_EQ(held_geom_info(players[0], hand_right), &info_of(get_env_obj(0)->geom()));
    // The object starts at height 2.24 and would have dropped within 60 frames if the hand did not
    // hold it.
    EXPECT_GT(geom_world_pos(get_env_obj(0)->geom()).z, 2);

    player_toggle_grip(0, body_r_hand);
    play_turn(150);
    EXPECT_EQ(held_geom_info(players[0], hand_right), nullptr);
    EXPECT_LT(geom_world_pos(get_env_obj(0)->geom()).z, 1);
}

TEST_F(Grips, HangOnToAStaticObjectButNotToAForbiddenOne) {
    for (const int flag : {flag_static, flag_static | flag_no_grab}) {
        start_in_mod(object_at_hand(flag));
        // With limp joints the fighter sinks, so a hand still above 1.9 after 250 frames hangs
        // from the object. That is expected only without flag_no_grab.
        player_set_all_joints(0, relax);
        player_toggle_grip(0, body_r_hand);
        play_turn(250);
        EXPECT_EQ(position_of(0, body_r_hand).z > 1.9, flag == flag_static);
    }
}

TEST_F(Grips, AreOffAgainInTheNextMatch) {
    start_in_mod(object_at_hand(0));
    player_toggle_grip(0, body_r_hand);
    play_turn();

    start_holding(edit_rules);
    play_turn();
    EXPECT_EQ(held_geom_info(players[0], hand_right), nullptr);
}

TEST_F(Damage, IsBookedOnTheVictimAndOnWhoeverDealtIt) {
    // The victim is fighter 0 throughout, and a blow begins with the dealer's slot. Fighter 1's
    // blow to the head gives injury 1000 and earns fighter 1 as many points. Fighter 0's own blow
    // to the groin costs it 900 points and gives the other none. A blow without a dealer is booked
    // like one's own.
    const struct {
        blow hit;
        float injury, own_score, opponent_score;
    } cases[] = {
        {{1, body_head, 10, 5}, 1000, 0, 1000}, {{1, joint_part(joint_r_ankle), 10, 5}, 100, 0, 100},
        {{0, body_groin, 10, 5}, 900, -900, 0}, {{no_player, joint_part(joint_abs), 10, 5}, 400, -400, 0},
        {{1, body_l_foot, 10, 5}, 0, 0, 0},     {{1, joint_part(joint_l_knee), 10, 5}, 0, 0, 0},
        {{1, body_head, 0.9, 5}, 0, 0, 0},
    };
    for (const auto& each : cases) {
        start_holding();
        apply_contact_damage(players[0], each.hit);
        EXPECT_EQ(players[0].injury, each.injury) << "part " << each.hit.part;
        EXPECT_EQ(players[0].score, each.own_score);
        EXPECT_EQ(players[1].score, each.opponent_score);
    }
}

TEST_F(Damage, NeedsSpeedAndTheRulesLeave) {
    const struct {
        double speed;
        int damage_rule;
        bool hurts;
    } cases[] = {{20, damage_from_opponents, true},
                 {20, damage_from_self, false},
                 {2.5, damage_from_opponents, false}};
    for (const auto& each : cases) {
        start_holding({.damage = each.damage_rule, .flags = 0});
        throw_second_fighter(each.speed);
        play_turn(40);
        EXPECT_EQ(players[0].injury > 0, each.hurts) << "at speed " << each.speed;
        EXPECT_EQ(players[1].score, players[0].injury);
    }
}

TEST_F(Damage, IsNotCrowdedOutByFeetOnTheGround) {
    start_holding({.flags = 0, .dojosize = 2000});
    // The feet rest on the ground for 50 frames first, so their contacts are there when the second
    // fighter hits.
    play_turn(50);
    throw_second_fighter(20);
    play_turn(20);
    EXPECT_GT(players[0].injury, 0);
}

TEST_F(Disqualification, FollowsThePartThePlaceAndTheRules) {
    constexpr int dq = rule_flag_disqualification;
    constexpr dvec3 centre{1, -0.1, 0};
    // Lies 0.45 from the centre along both x and y: a square dojo of size 100 still takes it in,
    // one of size 80 does not. In the round dojo of size 100 the two points are 1.05 and 0.95 from
    // the centre, the first out and the second in.
    constexpr dvec3 corner{1.45, 0.35, 0};
    // With a timeout of 5 a single contact does not disqualify at once, unless
    // dq_flag_outside_dojo is set and the contact lies outside.
    const struct {
        game_rules rules;
        int part;
        dvec3 point;
        bool disqualified;
    } cases[] = {
        {{.flags = dq}, joint_part(joint_r_knee), centre, true},
        {{.flags = 0}, joint_part(joint_r_knee), centre, false},
        {{.flags = dq}, body_r_foot, centre, false},
        {{.flags = dq}, joint_part(joint_r_wrist), centre, true},
        {{.flags = dq, .sumo = 1}, joint_part(joint_r_wrist), centre, false},
        {{.flags = dq, .dqtimeout = 5}, body_head, centre, false},
        {{.dojosize = 100}, body_r_foot, corner, false},
        {{.dojosize = 80}, body_r_foot, corner, true},
        {{.dojotype = dojo_round, .dojosize = 100}, body_r_foot, {1, 0.95, 0}, true},
        {{.dojotype = dojo_round, .dojosize = 100}, body_r_foot, {1, 0.85, 0}, false},
        {{.dojosize = 80, .dqtimeout = 5}, body_r_foot, corner, false},
        {{.dojosize = 80, .dqtimeout = 5, .dqflag = dq_flag_outside_dojo}, body_r_foot, corner, true},
    };
    for (const auto& each : cases) {
        start_holding(each.rules);
        judge_ground_contact(players[0], each.part, each.point);
        EXPECT_EQ(players[0].disqualified, each.disqualified) << "case " << &each - cases;
    }

    // Flag 32 on the head in the mod lets it touch the ground without penalty.
    start_in_mod("body head\nflag 32\n", {.flags = dq});
    judge_ground_contact(players[0], body_head, centre);
    EXPECT_FALSE(players[0].disqualified);

    start_holding({.flags = dq});
    judge_ground_contact(players[0], joint_part(joint_r_knee), centre);
    judge_ground_contact(players[0], joint_part(joint_r_knee), corner);
    EXPECT_EQ(ground_impacts[0].position, corner) << "the marker follows a fighter who is out";
}

TEST_F(Disqualification, EndsTheMatchOnceTheTimeoutHasRun) {
    // Each call plays a new match and overwrites world and players, so the checks on the first
    // fall must stand before the second call.
    const auto fall = [](int timeout) {
        start_holding({.flags = rule_flag_disqualification, .dqtimeout = timeout});
        player_set_all_joints(0, relax);
        play_turn(500);
        return world.result_frame;
    };
    const int touchdown = fall(0);
    EXPECT_THAT(touchdown, testing::AllOf(testing::Ge(185), testing::Le(210)));
    EXPECT_EQ(world.result_code, match_result_code::disqualification);
    EXPECT_EQ(world.winner(), 1);
    EXPECT_EQ(players[0].score, -3000);
    EXPECT_EQ(ground_impacts[0].frame, touchdown);

    // The fall itself may come anywhere in a span of frames, but the delay is exact: a timeout of
    // 3 ends the match 3 frames later.
    EXPECT_EQ(fall(3), touchdown + 3);
}

TEST_F(Breaks, HappenAtThresholdsThatFollowJointBendBruiseAndRules) {
    start_in_mod("joint abs\ndm_threshold 200\n", {.dismemberthreshold = 50});
    player& who = players[0];
    EXPECT_DOUBLE_EQ(dismember_threshold(who, joint_neck, 0), 50);
    EXPECT_DOUBLE_EQ(dismember_threshold(who, joint_abs, 0), 440);
    EXPECT_DOUBLE_EQ(fracture_threshold(who, joint_r_knee, 0), 220);
    EXPECT_DOUBLE_EQ(fracture_threshold(who, joint_r_knee, 9), 420);
    // A rule of 100 percent leaves a threshold exactly as it is.
    const double bent_knee = fracture_threshold(who, joint_r_knee, 0.05);
    current_rules.fracturethreshold = 100;
    // EXPECT_EQ allows no rounding, where EXPECT_DOUBLE_EQ would let the last few bits differ.
    EXPECT_EQ(fracture_threshold(who, joint_r_knee, 0.05), bent_knee);
    current_rules.fracturethreshold = 0;

    who.part_hit.fill(true);
    EXPECT_DOUBLE_EQ(fracture_threshold(who, joint_neck, 0), 25);
    EXPECT_DOUBLE_EQ(fracture_threshold(who, joint_r_ankle, 0), 350);
}

TEST_F(Breaks, TearOffOrFractureAnOverloadedJointAsTheRulesAllow) {
    const struct {
        int flags;
        break_kind outcome;
    } cases[] = {{rule_flag_dismemberment, break_kind::dismembered},
                 {rule_flag_fracture, break_kind::fractured},
                 {0, break_kind::intact}};
    // Both thresholds are equally low in the three cases, so the flags alone decide the outcome.
    for (const auto& [flags, outcome] : cases) {
        start_holding({.flags = flags, .dismemberthreshold = 10, .fracturethreshold = 10});
        joint_set_state(0, joint_r_shoulder, back);
        // Where a break is allowed it comes in frame 12 or 13: none is counted after 11 frames,
        // and it is there after 13.
        play_turn(11);
        EXPECT_EQ(players[0].break_count, 0);
        play_turn(2);
        EXPECT_EQ(players[0].joints[joint_r_shoulder].break_state, outcome);
        EXPECT_EQ(players[0].injury, outcome == break_kind::intact ? 0 : 5000);

        const bool torn_off = outcome == break_kind::dismembered;
        // Tearing off the arm relaxes even a knee far from the break, while a fracture leaves the
        // knee holding.
        EXPECT_EQ(joint_get_state(players[0], joint_l_knee), torn_off ? relax : hold);
        play_turn(30);
        EXPECT_EQ(blood_drops[10].life != 0, torn_off);
    }
}

TEST_F(Breaks, FollowAScriptsMarkAndABlade) {
    // One frame is enough for the object to cut the wrist and for the mark to break the neck. The
    // mark is set on the other fighter, so the two breaks are told apart.
    start_in_mod(object_at_hand(flag_static | 0x4));
    players[1].joints[joint_neck].cut_pending = break_kind::fractured;
    play_turn(1);

    EXPECT_EQ(players[0].joints[joint_r_wrist].break_state, break_kind::dismembered);
    EXPECT_EQ(players[0].injury, 2000);
    EXPECT_EQ(players[1].joints[joint_neck].break_state, break_kind::fractured);
    EXPECT_EQ(players[1].last_break_event, break_event::neck);

    // The same object cuts nothing once the hand has flag 2.
    start_in_mod(object_at_hand(flag_static | 0x4) + "body r_hand\nflag 2\n");
    play_turn(1);
    EXPECT_EQ(players[0].break_count, 0);
}

} // namespace
} // namespace zv
