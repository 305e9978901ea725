/*
 * Runs the simulation through real matches and checks where ragdolls, objects and blood drops end
 * up. Tests start a match from rules or from a mod's text, change joints or bodies, play some
 * frames, and then read positions, speeds and forces from the physics engine. The last ones force
 * the solver to fail or pile everything onto one point, to show that a match ends cleanly or a
 * step stays bounded. Each start builds on global state, so several tests also check that nothing
 * leaks into the next match.
 */
#include "base/checks.h"
#include "base/format.h"
#include "game/match/ghosts.h"
#include "game/match/playback.h"
#include "game/physics/blood.h"
#include "game/physics/env_objects.h"
#include "game/physics/forces.h"
#include "game/physics/world_edit.h"
#include "support/match_fixture.h"

#include <limits>

#include <sys/resource.h>

namespace zv {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

using Ragdoll = test::match_fixture;
using Objects = test::match_fixture;
using Blood = test::match_fixture;
using BlowUp = test::match_fixture;

// For positions that follow by arithmetic from the rules or tables; looser bounds are used where
// frames have been simulated.
constexpr double exact = 1e-6;

// On Linux ru_maxrss is in kilobytes. It is the highest use so far and never falls, so only growth
// above an earlier peak shows up in a difference.
long peak_memory_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(Ragdoll, StandsWhereTheRulesHaveItMeetItsOpponent) {
    // Distances are in hundredths of a metre: 300 puts the heads at y 1.4 and -1.6, three metres
    // apart, and a height of 100 lifts them from 2.59 to 3.59. A rotation of 90 leaves the second
    // head in place and swings its hand from 1.35 along x to 1.35 along y.
    const struct {
        game_rules rules;
        dvec3 first_head;
        dvec3 second_head;
        dvec3 second_right_hand;
    } cases[] = {
        {{}, {1, 0.4, 2.59}, {1, -0.6, 2.59}, {2.35, -0.6, 2.24}},
        {{.engagedistance = 0}, {1, 0.4, 2.59}, {1, -0.6, 2.59}, {2.35, -0.6, 2.24}},
        {{.engagedistance = 300, .engageheight = 100}, {1, 1.4, 3.59}, {1, -1.6, 3.59}, {2.35, -1.6, 3.24}},
        {{.engagerotation = 90}, {1, 0.4, 2.59}, {1, -0.6, 2.59}, {1, 0.75, 2.24}},
        {{.engage_pos = {{{2, 0, 1}, {-3, 5, 0}}}, .engage_rot = {{{}, {0, 0, 90}}}, .custom_engage = true},
         {3, -0.1, 3.6},
         {-2, 4.9, 2.6},
         {-2, 3.55, 2.25}},
    };
    for (const auto& each : cases) {
        start_holding(each.rules);
        EXPECT_THAT(position_of(0, body_head), IsNear(each.first_head, exact));
        EXPECT_THAT(position_of(1, body_head), IsNear(each.second_head, exact));
        EXPECT_THAT(position_of(1, body_r_hand), IsNear(each.second_right_hand, exact));
        // A distance of 0 stands for the usual one, and the match start puts the real number into
        // current_rules.
        EXPECT_NE(current_rules.engagedistance, 0);
    }
}

TEST_F(Ragdoll, KeepsStandingOnHoldAndSinksWhenRelaxed) {
    start_holding();
    player_set_all_joints(1, motor_state::relax);
    int seated_at = 0;
    for (begin_turn(500); is_simulating();) {
        step_match();
        const dvec3 glute = geom_world_pos(players[1].joint_geoms[joint_r_glute]);
        // The sphere's radius is in sides.x, so the glute touches the floor once its centre is no
        // higher than that. Zero means not seated yet, which keeps the first such frame.
        if (seated_at == 0 && glute.z <= shape_of(players[1].joint_geoms[joint_r_glute]).sides.x) {
            seated_at = world.match_frame;
        }
    }

    // A limp fighter crumples over a few seconds, not at once and not never.
    EXPECT_THAT(seated_at, testing::AllOf(testing::Ge(185), testing::Le(210)));
    EXPECT_GT(position_of(0, body_head).z, 2.4);
    EXPECT_LT(position_of(1, body_head).z, 1.5);
    // Sinking must end on the floor: the groin may come down but not pass through it.
    EXPECT_GT(position_of(1, body_groin).z, 0);
}

TEST_F(Ragdoll, MeasuresItsJointsFromTheSameZeroInEveryMatch) {
    start_holding();
    // The first match bends the joints away from their starting pose. ODE takes a hinge's zero
    // from how its bodies stand when the hinge is set up, so a second start must put them back in
    // their pose first, or the old bend would count as zero.
    player_set_all_joints(0, motor_state::back);
    play_turn(40);
    tick(20);

    start_holding();
    for (const player& who : ragdolls()) {
        for (dJointID hinge : who.hinges) {
            EXPECT_NEAR(dJointGetHingeAngle(hinge), 0, exact);
        }
    }
}

TEST_F(Ragdoll, IsBuiltFromTheModsTablesAndTurnsABodyAboutItsJoint) {
    start_in_mod("player 1\nbody r_hand\nshape sphere\nradius 0.3\nplayer 0\nbody head\nrot 90 0 0\n"
                 "body r_thigh\nrot 90 0 0\n");

    EXPECT_EQ(shape_of(players[0].body_geoms[body_r_hand]).kind, shape_kind::box);
    EXPECT_EQ(shape_of(players[1].body_geoms[body_r_hand]).kind, shape_kind::sphere);
    // The ghosts are built from the same tables, so a preview has the modded hand too.
    EXPECT_EQ(shape_of(ghosts()[1].body_geoms[body_r_hand]).kind, shape_kind::sphere);
    const dvec3 neck{1, 0.45, 2.44};
    EXPECT_THAT(geom_world_pos(players[0].joint_geoms[joint_neck]), IsNear(neck, exact));
    EXPECT_THAT(hinge_anchor(players[0].hinges[joint_neck]), IsNear(neck, exact));
    // Unturned, the head sits 0.05 behind the neck in y and 0.15 above it. The quarter turn about
    // x makes that 0.15 in y and 0.05 in z, while the neck's hinge stays where it was.
    EXPECT_THAT(position_of(0, body_head), IsNear(neck + dvec3{0, 0.15, 0.05}, exact));

    // The thigh turns about the hip; the knee's sphere turns with it, and the knee's hinge stays.
    const player& first = players[0];
    const dvec3 hip = hinge_anchor(first.hinges[joint_r_hip]);
    EXPECT_THAT(geom_world_pos(first.joint_geoms[joint_r_hip]), IsNear(hip, exact));
    EXPECT_THAT(position_of(0, body_r_thigh), IsNear(hip + dvec3{0.01, -0.3, 0}, exact));
    EXPECT_THAT(geom_world_pos(first.joint_geoms[joint_r_knee]),
                IsNear(hip + dvec3{0.01, -0.9, -0.3}, exact));
    EXPECT_THAT(hinge_anchor(first.hinges[joint_r_knee]), IsNear(hip + dvec3{0.01, 0, -0.6}, exact));
    // A body that a mod turns has its joint's zero in the turned pose, so no hinge starts out
    // bent.
    for (dJointID hinge : first.hinges) {
        EXPECT_NEAR(dJointGetHingeAngle(hinge), 0, exact);
    }
}

TEST_F(Ragdoll, TakesItsRolePlayingAttributesForThatMatchOnly) {
    // The attributes are percentages: scale_c of 150 stretches by 1.5, while speed and strength
    // change the joints' velocity and strength.
    player_rpg[0] = {
        .speed = 200, .dm_threshold = 40, .strength = 50, .scale_a = 100, .scale_b = 100, .scale_c = 150};
    start_holding({.rpg = 1});

    const joint_template& knee = template_of(players[0]).joints[joint_r_knee];
    EXPECT_EQ(knee.velocity, 80);
    EXPECT_EQ(knee.strength, 2);
    EXPECT_EQ(knee.dm_threshold, 40);
    // The stretch comes before the drop of 0.06, which is not scaled: 2.65 * 1.5 - 0.06 is 3.915,
    // against 2.59 for an unscaled fighter.
    EXPECT_NEAR(position_of(0, body_head).z, 2.65 * 1.5 - 0.06, exact);
    EXPECT_NEAR(position_of(0, body_l_hand).x, 1.35 + 1.5, exact);
    EXPECT_NEAR(position_of(0, body_r_hand).x, 0.65 - 1.5, exact);

    // The test does not clear player_rpg, so it is the missing rpg rule that brings the usual
    // height back.
    start_holding();
    EXPECT_NEAR(position_of(0, body_head).z, 2.59, exact);
}

TEST_F(Ragdoll, HasItsSpinCappedInPlaceOfBeingDragged) {
    dBodyID spinning = players[0].bodies[body_head];
    dBodyID flying = players[1].bodies[body_head];
    set_body_angular_vel(spinning, {200, -10, 0});
    // The spinning head also gets some speed, so that a drag force would show if one were applied
    // to it.
    set_body_linear_vel(spinning, {5, 0, 0});
    set_body_linear_vel(flying, {500, 5, 0});
    clamp_velocities();

    // The cap works on each axis alone: 200 becomes 150 and -10 is kept.
    EXPECT_EQ(body_angular_vel(spinning), (dvec3{150, -10, 0}));
    EXPECT_EQ(dvec3::from(dBodyGetForce(spinning)), dvec3{});
    // Linear speed is not cut but slowed by a force, which is read here before a step uses it up.
    // Per unit of mass, a speed of 5 gives 0.005 while 500 gives only 0.01, so the drag does not
    // keep growing with speed.
    EXPECT_EQ(body_linear_vel(flying), (dvec3{500, 5, 0}));
    EXPECT_THAT(dvec3::from(dBodyGetForce(flying)) / body_mass(flying),
                IsNear(dvec3{-0.01, -0.005, 0}, exact));
}

TEST_F(Ragdoll, IsPushedTowardItsOpponentByAModsForce) {
    start_in_mod("body head\nforce 0 5 0\n");
    play_turn(1);

    // The force is given in the fighter's own frame. The first fighter stands at y 0.4 and the
    // second at -0.6, so the same `0 5 0` drives one down the axis and the other up.
    EXPECT_LT(body_linear_vel(players[0].bodies[body_head]).y, -0.1);
    EXPECT_GT(body_linear_vel(players[1].bodies[body_head]).y, 0.1);
}

TEST_F(Ragdoll, IsFoundByThePickingRay) {
    ASSERT_TRUE(aim_pick_ray({1, 0.4, 10}, {1, 0.4, 0}));
    // The result is a squared distance. The ray starts at height 10 and meets the top of the head
    // at 2.79, its centre at 2.59 plus a radius of 0.2, so the length is 7.21.
    EXPECT_THAT(geom_contact_dist2(players[0].body_geoms[body_head]),
                testing::Optional(testing::DoubleNear(7.21 * 7.21, 1e-4)));
    EXPECT_FALSE(geom_contact_dist2(players[1].body_geoms[body_head]));
    // A ray whose two points coincide has no direction and is refused.
    EXPECT_FALSE(aim_pick_ray({1, 2, 3}, {1, 2, 3}));
}

TEST_F(Objects, FallUnlessStaticOrHingedToSomethingStatic) {
    start_in_mod("env_obj 1\npos 5 0 2\n"
                 "env_obj 2\npos 7 0 2\nflag 8\n"
                 "env_obj 16\npos 7 0 1.4\n"
                 "env_obj_joint 1 2 16\npos 7 0 1.7\naxis 1 0 0\n");
    play_turn(200);

    // A fallen object rests with its centre half a side above the floor.
    EXPECT_NEAR(geom_world_pos(get_env_obj(0)->geom()).z, 0.25, 0.01);
    EXPECT_EQ(geom_world_pos(get_env_obj(1)->geom()), (dvec3{7, 0, 2}));
    EXPECT_THAT(geom_world_pos(get_env_obj(15)->geom()), IsNear(dvec3{7, 0, 1.4}, 0.05));
    // The static object is left out, and the others come in the order of their numbers.
    EXPECT_THAT(moving_env_bodies(), ElementsAre(get_env_obj(0)->body(), get_env_obj(15)->body()));
    EXPECT_EQ(get_env_obj(2), nullptr);
    // The file's numbers end at 16, which is index 15, so index 16 lies past the last slot and
    // gives null, as an undefined slot does.
    EXPECT_EQ(get_env_obj(16), nullptr);
}

TEST_F(Objects, InAHeapLieOnEachOtherHoweverManyPointsTheyTouchAt) {
    // Eight logs across eight others: the sixty-four crossings alone touch at some 256 points.
    std::string mod;
    for (int log = 0; log < 8; ++log) {
        // The logs run from -1.05 to 1.05 in steps of 0.3. The upper ones are numbered 1 to 8 and
        // start at 0.299, one millimetre into the lower layer whose top is at 0.2 plus half a
        // side, so they touch from the first frame.
        const double offset = -1.05 + log * 0.3;
        mod +=
            string_printf("env_obj %i\nshape box\nsides 0.2 2.4 0.2\npos %f 0 0.299\n", log + 1, 7 + offset);
        mod += string_printf("env_obj %i\nshape box\nsides 2.4 0.2 0.2\npos 7 %f 0.1\n", log + 9, offset);
    }
    start_in_mod(mod);
    play_turn(25);
    for (int upper = 0; upper < 8; ++upper) {
        // A log that lost its contacts would sink below 0.29, so this shows that enough points are
        // kept at every crossing.
        EXPECT_GT(geom_world_pos(get_env_obj(upper)->geom()).z, 0.29) << "log " << upper + 1;
    }
}

TEST_F(Objects, KeepAScriptsEditsForTheNextGameButNotForAReplay) {
    start_in_mod("env_obj 1\npos 5 0 2\n");
    EXPECT_TRUE(edit_object_pos(0, {6, 0, 3}));
    // Refused edits leave the object as it was; the next game below still finds it at 6 0 3.
    EXPECT_FALSE(edit_object_pos(0, {std::numeric_limits<double>::quiet_NaN(), 0, 0}));
    EXPECT_FALSE(edit_object_sides(0, {1, 1, -1}));
    EXPECT_FALSE(edit_object_mass(0, 0));

    start_holding(edit_rules);
    EXPECT_EQ(geom_world_pos(get_env_obj(0)->geom()), (dvec3{6, 0, 3}));
    // A replay must show what was recorded, so it starts from the mod's own position and not from
    // the edited one.
    start_match(match_kind::replay, edit_rules);
    EXPECT_EQ(geom_world_pos(get_env_obj(0)->geom()), (dvec3{5, 0, 2}));
}

TEST_F(Blood, FallsThroughFightersAndStainsTheFloor) {
    // Static, so that the hook's lambda can reach it without a capture.
    static int stains = 0;
    on_match.blood_landed = [](dvec3, dvec3, float, vec3) { ++stains; };
    start_holding();
    spawn_contact_drop(0, position_of(0, body_head) + dvec3{0, 0, 0.5});
    play_turn(490);

    // A drop that has landed lies with its centre about its own size above the floor, though it
    // started half a metre over the first fighter's head.
    EXPECT_NEAR(blood_drop_position(blood_drops[0]).z, blood_drops[0].size, 0.02);
    EXPECT_GT(stains, 0);
    EXPECT_GT(blood_spilled, 0);
}

TEST_F(Blood, ComesInBoundedSizesFromARing) {
    // Both sizes are outside the range on purpose: 100 is cut to 0.03 and 0.1 is raised to 0.01.
    spawn_bleed_drop(0, {}, {}, 100);
    spawn_bleed_drop(0, {}, {}, 0.1);
    EXPECT_FLOAT_EQ(blood_drops[0].size, 0.03f);
    EXPECT_FLOAT_EQ(blood_drops[1].size, 0.01f);

    // A blow's drop leaves the last slot out and starts the ring again.
    for (int spawned = 2; spawned <= max_blood_drops; ++spawned) {
        spawn_contact_drop(1, {});
    }
    EXPECT_EQ(blood_drops[max_blood_drops - 2].player, 1);
    EXPECT_EQ(blood_drops[max_blood_drops - 1].life, 0);
    EXPECT_EQ(blood_drops[0].player, 1);
    EXPECT_EQ(blood_drops[1].player, 1);
    spawn_bleed_drop(0, {}, {}, 1);
    EXPECT_EQ(blood_drops[2].player, 0);
}

TEST_F(BlowUp, StopsTheMatchWithAMessageAndSparesTheNextOne) {
    // Two ways to fail: one body is driven to an enormous speed, while the other mod gives the
    // solver a tiny leg placed very far away.
    constexpr std::string_view runaway_head = "body head\nthrust 1 0 0 1000000\n";
    constexpr std::string_view unsolvable_leg = "body r_thigh\nsides 0.001 0.001\npos 100000 100000 100000\n";
    for (const std::string_view mod : {runaway_head, unsolvable_leg}) {
        // The list must start empty, because exactly one message is expected later, even though
        // the ghosts ran through the same mod first.
        chat_clear_all();
        start_in_mod(mod);
        ghost_start_all();
        tick(20);
        // The preview has to finish even when its own simulation blows up, or it would never
        // become ready.
        EXPECT_TRUE(ghost_ready());
        play_turn(20);
        EXPECT_TRUE(world.game_over);
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("blew up")));

        // Played again from the start, the same mod must be stopped again.
        rewind_match();
        tick(20);
        EXPECT_TRUE(world.game_over);

        // A fresh match without the mod must hold no broken numbers from the last one: the head
        // stays within 0.1 of its usual place.
        start_holding();
        play_turn(20);
        EXPECT_FALSE(world.game_over);
        EXPECT_THAT(position_of(0, body_head), IsNear(dvec3{1, 0.4, 2.59}, 0.1));
    }
}

TEST_F(BlowUp, AllPiledAtOnePointTakeNoMoreThanABoundedStep) {
    // Every body and object at one point touch at some six thousand points. A step that made all their
    // contacts would take minutes and gigabytes; within the limit it takes a fraction of a second.
    std::string mod;
    for (int object = 0; object < max_env_objects; ++object) {
        mod += string_printf("env_obj %i\nshape box\nsides 0.5 0.4 0.3\npos 1 0 1\n", object + 1);
    }
    start_in_mod(mod);
    for (const player& who : fighters()) {
        for (dBodyID body : who.bodies) {
            // Objects are placed by the mod, but the fighters' bodies are moved here, after the
            // start, because their joints would not allow such a pose.
            dBodySetPosition(body, 1, 0, 1);
        }
    }
    const long peak_before = peak_memory_kb();
    begin_turn(10);
    tick(3);
    // The counter is in kilobytes, so this allows half a gigabyte of growth.
    EXPECT_LT(peak_memory_kb() - peak_before, 512 * 1024);
    EXPECT_TRUE(is_bounded(position_of(0, body_head)));
}

} // namespace
} // namespace zv
