/*
 * Drives the camera by keys, drags, mode changes and recorder calls and checks where the eye and
 * target end up. The camera state is global: place_camera sets a known start, and hold presses
 * keys, runs camera_step and releases them. The smart camera is tested on a staged_match, whose
 * bodies give the places to follow, through camera_smart_update. The last test turns world places
 * into pixels and back into rays.
 */
#include "scene/camera/controls.h"

#include "game/files/camera_track.h"
#include "game/physics/bodies.h"
#include "scene/camera/recorder.h"
#include "scene/events.h"
#include "staged_match.h"

#include <gmock/gmock.h>

namespace zv::test {
namespace {

using enum camera_key;

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return vec_distance(arg, expected) < 1e-3;
}

// Looks from (0, -4, 2) along +y.
void place_camera(camera_mode mode) {
    // Yaw is counted differently in follow mode, where 270 stands for the direction that is 0
    // elsewhere. The framerate is set too, because the size of a turn depends on it.
    camera_state = {.mode = mode, .yaw = mode == camera_mode::follow ? 270.0f : 0, .base_height = 2};
    view = {.eye = {0, -4, 2}, .target = {0, 0, 2}};
    world.frame_delta = 16;
    set_option(opt::framerate, 60);
}

void hold(std::initializer_list<camera_key> keys, bool with_shift, int steps = 1) {
    for (const camera_key key : keys) {
        camera_key_press(key);
    }
    // Comes after the presses, because it moves keys already held between their plain and shifted
    // bits.
    camera_keys_follow_shift(with_shift);
    for (int step = 0; step < steps; ++step) {
        camera_step();
    }
    for (const camera_key key : keys) {
        camera_key_release(key);
    }
}

void coast_to_rest() {
    // With no key held the eye glides on for a while; 200 steps let the glide die out, so it
    // cannot disturb the next check.
    hold({}, false, 200);
}

void shift_fighter(int fighter, dvec3 offset) {
    // All bodies move by the same offset, so the fighter keeps its pose.
    for (const dBodyID body : players[fighter].bodies) {
        set_body_position(body, body_position(body) + offset);
    }
}

vec3 place_of(int fighter, int body) {
    return to_vec3(body_position(players[fighter].bodies[body]));
}

TEST(CameraKeys, MoveTheEyeAsTheModeWants) {
    // moved is the eye's shift after one step. In follow mode, right turns the eye 3 degrees
    // around a target 4 away: 4 sin 3 = 0.2093 sideways and 4 (1 - cos 3) = 0.0055 forward. Shift
    // makes forward climb instead. Orbital steps are 0.025, a quarter of the free camera's 0.1.
    const struct {
        camera_mode mode;
        camera_key key;
        bool with_shift;
        vec3 moved;
    } cases[] = {
        {camera_mode::follow, forward, false, {0, 0.2f, 0}},
        {camera_mode::follow, right, false, {0.2093f, 0.0055f, 0}},
        {camera_mode::follow, forward, true, {0, 0, 0.1f}},
        {camera_mode::follow, rise, false, {}},
        {camera_mode::free, forward, false, {0, 0.1f, 0}},
        {camera_mode::free, left, false, {-0.1f, 0, 0}},
        {camera_mode::free, rise, false, {0, 0, 0.1f}},
        {camera_mode::free, sink, true, {0, 0, -0.1f}},
        {camera_mode::orbital, back, false, {0, -0.025f, 0}},
        {camera_mode::orbital_with_cross, left, false, {-0.025f, 0, 0}},
        {camera_mode::orbital, rise, false, {0, 0, 0.025f}},
        {camera_mode::zorv_head, forward, false, {}},
    };
    for (const auto& [mode, key, with_shift, moved] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << static_cast<int>(mode) << ", key " << static_cast<int>(key));
        place_camera(mode);
        const vec3 before = camera_get_eye();
        hold({key}, with_shift);
        EXPECT_THAT(camera_get_eye() - before, IsNear(moved));
        coast_to_rest();
    }
}

TEST(CameraKeys, CoastWhenReleasedButStopAtOnceWhenOpposed) {
    place_camera(camera_mode::free);
    hold({forward}, false);
    hold({}, false);
    // One step of 0.1 with the key down, then a glide of 0.08, which is 0.8 of it.
    EXPECT_NEAR(camera_get_eye().y, -4 + 0.1 + 0.08, 1e-4);
    // Opposite keys cancel the rest of the glide at once, so even 200 more steps move nothing.
    hold({forward, back}, false);
    coast_to_rest();
    EXPECT_NEAR(camera_get_eye().y, -4 + 0.1 + 0.08, 1e-4);
}

TEST(CameraKeys, TurnTwiceAsFarInAFrameThatLastsTwiceAsLong) {
    place_camera(camera_mode::free);
    hold({left}, true);
    // The turn of 1.5 degrees takes yaw from 0 below zero, where it wraps to 358.5. At 30 frames
    // per second the same step is 3 degrees.
    EXPECT_FLOAT_EQ(camera_state.yaw, 358.5f);
    set_option(opt::framerate, 30);
    hold({left}, true);
    EXPECT_FLOAT_EQ(camera_state.yaw, 355.5f);
}

TEST(CameraKeys, StayHeldAcrossShiftAndAreReleasedEitherWay) {
    camera_key_press(left);
    camera_keys_follow_shift(true);
    camera_key_press(sink);
    camera_keys_follow_shift(true);
    // Both keys are in shifted bits, though sink was pressed after the first switch. Once sink is
    // released and shift is gone, left is back in its plain bit.
    EXPECT_EQ(camera_key_bits, 0x100 | 0x800);
    camera_key_release(sink);
    camera_keys_follow_shift(false);
    EXPECT_EQ(camera_key_bits, 0x4);
}

TEST(CameraLimits, HoldHoweverFarTheMouseIsDragged) {
    // value picks the field of camera_state that the drag changes; 100 drags of 50 pixels push it
    // against its limit.
    const struct {
        camera_mode mode;
        drag_kind kind;
        int dy;
        float camera_record::*value;
        float limit;
    } cases[] = {
        {camera_mode::follow, drag_kind::plain, -50, &camera_record::distance, 0.3f},
        {camera_mode::follow, drag_kind::with_shift, -50, &camera_record::height_offset, 2.5f},
        {camera_mode::follow, drag_kind::with_shift, 50, &camera_record::height_offset, -1},
        {camera_mode::free, drag_kind::plain, 50, &camera_record::pitch, -80},
        {camera_mode::orbital, drag_kind::plain, 50, &camera_record::distance, 15},
        {camera_mode::orbital, drag_kind::with_shift, -50, &camera_record::pitch, 80},
        {camera_mode::shop, drag_kind::plain, -50, &camera_record::distance, 2},
        {camera_mode::shop, drag_kind::with_shift, 50, &camera_record::height_offset, -1.7f},
    };
    for (const auto& [mode, kind, dy, value, limit] : cases) {
        place_camera(mode);
        for (int drag = 0; drag < 100; ++drag) {
            camera_drag(kind, 0, dy);
        }
        EXPECT_NEAR(camera_state.*value, limit, 1e-3);
    }
}

TEST(CameraLimits, TheShopCameraBrakesNearItsLimit) {
    place_camera(camera_mode::shop);
    camera_state.distance = 2.5f;
    hold({forward}, false);
    EXPECT_FLOAT_EQ(camera_state.distance, 2.45f);
}

TEST(CameraLimits, AnEyeOnItsTargetOrUnderTheFloorGivesRealAngles) {
    place_camera(camera_mode::orbital);
    // Puts the target on the eye, which leaves a direction of zero length that has no angles of
    // its own.
    camera_look_at(camera_get_eye());
    EXPECT_TRUE(std::isfinite(camera_state.yaw) && std::isfinite(camera_state.pitch));
    camera_face_target();
    EXPECT_TRUE(std::isfinite(camera_get_eye().x));

    // The eye is lifted to 0.31 and then looks straight up, where no horizontal part is left to
    // take a yaw from.
    view = {.eye = {0, 0, -1}, .target = {0, 0, 9}};
    camera_step();
    EXPECT_FLOAT_EQ(camera_get_eye().z, 0.31f);
    EXPECT_TRUE(std::isfinite(camera_state.pitch));
}

TEST(CameraModes, AimingAtAPointGivesAYawFromMinus90To270) {
    // Yaw grows from +y towards +x. Straight along -x it is -90, yet from there towards -y the
    // values come down from 270, as the 225 for (-1, -1) shows, so the jump lies at -x.
    const struct {
        vec3 toward;
        float yaw;
    } aims[] = {{{1, 1, 0}, 45}, {{-1, 1, 0}, -45}, {{1, -1, 0}, 135}, {{-1, -1, 0}, 225},
                {{1, 0, 1}, 90}, {{-1, 0, 0}, -90}, {{0, -1, 0}, 180}};
    for (const auto& [toward, yaw] : aims) {
        place_camera(camera_mode::free);
        camera_look_at(camera_get_eye() + toward);
        EXPECT_FLOAT_EQ(camera_state.yaw, yaw) << toward.x << " " << toward.y;
        // The target minus the aim is the eye's own place, so moving the eye must work out the
        // same yaw as turning the view did.
        camera_move_eye(camera_get_target() - toward);
        EXPECT_FLOAT_EQ(camera_state.yaw, yaw) << toward.x << " " << toward.y;
    }
}

TEST(SmartCamera, GivesWayToZoomingButNotToTurning) {
    place_camera(camera_mode::follow);
    set_option(opt::smartcam, 1);
    hold({left}, false);
    EXPECT_TRUE(option_on(opt::smartcam));
    hold({back}, false);
    EXPECT_FALSE(option_on(opt::smartcam));
    set_option(opt::smartcam, 1);
    camera_drag(drag_kind::with_shift, 1, 0);
    EXPECT_FALSE(option_on(opt::smartcam));
}

TEST(SmartCamera, FollowsBothFightersUntilTheyAreFarApart) {
    staged_match match;
    constexpr vec3 below{0, 0, 0.5f};
    game.selected_player = 1;
    camera_smart_update(0);
    // The target lies 0.5 below the middle between the two chests.
    EXPECT_THAT(camera_get_target() + below, IsNear((place_of(0, body_chest) + place_of(1, body_chest)) / 2));

    shift_fighter(0, {7.5, 0, 0});
    camera_smart_update(0);
    // With fighter 0 moved 7.5 to the side, the view keeps to the selected fighter alone.
    EXPECT_THAT(camera_get_target() + below, IsNear(place_of(1, body_chest)));

    set_option(opt::smoothcam, 1);
    const vec3 before = camera_get_target();
    shift_fighter(1, {-1, 0, 0});
    camera_smart_update(default_camera_smoothing);
    // With smoothing on, one update covers 3% of the fighter's move of 1.
    EXPECT_THAT(camera_get_target() - before, IsNear(vec3{-0.03f, 0, 0}));

    // While this hook returns true, the smart camera leaves the eye where it was set.
    on_scene.camera_placing = [] { return true; };
    camera_set_eye({1, 2, 3});
    camera_smart_update(0);
    EXPECT_THAT(camera_get_eye(), IsNear(vec3{1, 2, 3}));
}

TEST(SmartCamera, OpensFromFartherAwayWhenTheFightersStartApart) {
    staged_match match;
    set_option(opt::smartcam, 1);
    // The distance grows with engagedistance, and a replay stands farther back: 500 gives 7 live
    // but 8.5 in a replay.
    const struct {
        replay_state mode;
        int engage_distance;
        float distance;
    } cases[] = {{replay_state::live, 300, 4.5f},
                 {replay_state::live, 500, 7},
                 {replay_state::playing, 80, 5},
                 {replay_state::playing, 500, 8.5f}};
    for (const auto& [mode, engage_distance, distance] : cases) {
        game.replay_mode = mode;
        current_rules.engagedistance = engage_distance;
        camera_reset_default(45);
        EXPECT_FLOAT_EQ(camera_state.distance, distance);
    }
}

TEST(SmartCamera, ZoomsOutOfAReplayUntilBothFightersAreInView) {
    staged_match match(320, 200);
    set_option(opt::smartcam, 1);
    game.replay_mode = replay_state::playing;
    camera_reset_default(90);
    shift_fighter(0, {16, 0, 0});
    // The camera zooms out over many frames, so the check waits for 300 of them.
    for (int frame = 0; frame < 300; ++frame) {
        begin_frame();
        camera_smart_update(0);
    }
    for (const int fighter : {0, 1}) {
        EXPECT_THAT(project_body(fighter, body_chest).x, testing::AllOf(testing::Gt(0), testing::Lt(320)));
    }
}

TEST(CameraModes, FreeCamerasTakeOverTheViewWithoutAJump) {
    staged_match match;
    for (void (*select)() : {camera_select_free, camera_select_orbital}) {
        // Goes back to the default first, so that each free camera takes over from it and not from
        // the one tried before.
        camera_select_default();
        const vec3 ahead = (camera_get_target() - camera_get_eye()).normalized();
        select();
        camera_smart_update(0);
        EXPECT_THAT((camera_get_target() - camera_get_eye()).normalized(), IsNear(ahead));
    }
    camera_select_uke();
    camera_smart_update(0);
    EXPECT_THAT(camera_get_eye(), IsNear(place_of(1, body_head)));
    EXPECT_THAT(camera_get_target(), IsNear(place_of(0, body_head)));
    EXPECT_EQ(field_of_view, 90);
}

TEST(CameraRecorder, RecordsBetweenTwoRewindsAndPlaysUntilAKeyIsHeld) {
    place_camera(camera_mode::free);
    recorder_arm();
    // Arming alone records nothing: the first rewind starts the recording, and the second ends it
    // and starts playback.
    recorder_on_frame();
    EXPECT_FALSE(camera_has_keyframes());

    recorder_on_rewind();
    for (world.match_frame = 0; world.match_frame <= 45; ++world.match_frame) {
        // The eye moves one unit per frame, so playback at frame 13 has to show x = 13.
        camera_move_eye({static_cast<float>(world.match_frame), -4, 2});
        recorder_on_frame();
    }
    EXPECT_EQ(camera_keyframes().size(), 5U);

    recorder_on_rewind();
    world.match_frame = 13;
    EXPECT_FALSE(camera_step());
    camera_smart_update(0);
    EXPECT_THAT(camera_get_eye(), IsNear(vec3{13, -4, 2}));

    hold({left}, false);
    // A held key ends playback but keeps the keyframes, so the next rewind plays them again. Once
    // they are cleared, a rewind has nothing to play and the state stays off.
    EXPECT_EQ(camera_key_state, recorder_state::off);
    recorder_on_rewind();
    EXPECT_EQ(camera_key_state, recorder_state::playing);
    camera_keyframes_clear();
    recorder_on_rewind();
    EXPECT_EQ(camera_key_state, recorder_state::off);
}

TEST(Projection, TheRayThroughAPartsPixelPassesThroughThePart) {
    staged_match match;
    match.draw();
    const dvec3 seen = project_body(0, body_head);
    EXPECT_LT(seen.y, project_body(0, body_l_foot).y);

    const mouse_ray ray = unproject_mouse(static_cast<int>(seen.x), static_cast<int>(seen.y));
    const dvec3 to_head = to_dvec3(place_of(0, body_head)) - ray.near_point;
    // The cross product with the unit direction gives the head's distance from the ray. 0.03
    // leaves room for the pixel having been cut to whole numbers.
    EXPECT_LT(vec_length(cross(to_head, (ray.far_point - ray.near_point).normalized())), 0.03);

    EXPECT_EQ(project_selected_joint(), std::nullopt);
    game.selected_player = 1;
    game.selected_joint = joint_l_knee;
    EXPECT_EQ(project_selected_joint(), project_joint(1, joint_l_knee));
}

} // namespace
} // namespace zv::test
