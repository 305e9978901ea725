// Placing the camera for each drawn frame, and how the default camera follows the fight.
#include "scene/camera/camera.h"

#include "base/options.h"
#include "game/files/camera_track.h"
#include "game/physics/bodies.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "scene/camera/controls.h"
#include "scene/camera/placement.h"
#include "scene/camera/projection.h"
#include "scene/camera/recorder.h"
#include "scene/events.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// Kept from one update to the next, because follow_fight blends each new point with it. An update
// with smoothing 0 replaces it outright, so nothing of the old point remains.
dvec3 smoothed_point;

// The distance is empty until the first zoom_to_fit, which starts from camera_state.distance;
// later calls go on from the value kept here. camera_reset_view only raises reset_wanted, and the
// next zoom_to_fit acts on it and lowers it.
struct {
    std::optional<float> distance;
    float velocity = 0;
    bool reset_wanted = false;
} auto_zoom;

dvec3 position_of(int fighter, int body) {
    return body_position(players[fighter].bodies[body]);
}

dvec3 mean_position_of(int body) {
    dvec3 sum;
    for (const player& fighter : fighters()) {
        sum += position_of(fighter.slot, body);
    }
    return sum / world.num_players;
}

// A multiplayer spectator, or a user with no fighter selected, gets the mean of the stomachs.
// Otherwise the selected fighter's chest is followed, except in single play with the fighters
// close together, where the mean of the chests keeps them all in view.
dvec3 followed_point() {
    constexpr double widest_shared_view = 7;
    const bool spectating = is_multiplayer() && game.own_slot == no_player;
    if (spectating || game.selected_player == no_player) {
        return mean_position_of(body_stomach);
    }
    // The gap runs from the first slot to the last; slots between them do not count. At a gap of
    // 6.5 a single-player camera takes the mean, at 7.5 it takes the selected fighter alone.
    const double gap =
        vec_distance(position_of(0, body_chest), position_of(world.num_players - 1, body_chest));
    return !is_multiplayer() && gap <= widest_shared_view ? mean_position_of(body_chest)
                                                          : position_of(game.selected_player, body_chest);
}

// Distances from the centre of the window along one axis, in pixels of a window of the reference size.
struct zoom_limits {
    int reference_size;
    int crowded;
    int comfortable;
    int near_edge;
    int far_out;
};

// The window's edge lies at half the reference size, here 400, so near_edge is 20 pixels inside it
// and far_out 50 pixels beyond it.
constexpr zoom_limits limits_across{
    .reference_size = 800, .crowded = 180, .comfortable = 280, .near_edge = 380, .far_out = 450};
constexpr zoom_limits limits_upright{
    .reference_size = 600, .crowded = 110, .comfortable = 170, .near_edge = 250, .far_out = 350};

// How far from the centre of the window the outermost body part is seen, along one axis.
struct screen_spread {
    int window_size;
    zoom_limits limits;
    double reach = 0;

    void include(double coordinate) { reach = std::max(reach, std::abs(coordinate - window_size / 2.0)); }
    // Scales a limit to the real window. Multiplying first keeps the integer division from losing
    // the fraction: 280 in a window 1600 wide gives 1600 * 280 / 800 = 560.
    int in_window(int limit) const { return window_size * limit / limits.reference_size; }
    bool exceeds(int limit) const { return reach > in_window(limit); }
    bool is_crowded() const { return reach < in_window(limits.crowded); }
};

constexpr float zoom_acceleration = 0.005f;

float zoom_out(float velocity, const screen_spread& spread) {
    constexpr float gentle_acceleration = 0.003f;
    if (velocity < 0) {
        velocity += zoom_acceleration;
    }
    if (spread.exceeds(spread.limits.far_out)) {
        return std::max(velocity, 0.0f) + zoom_acceleration;
    }
    return spread.exceeds(spread.limits.near_edge) ? std::max(velocity, 0.0f) + gentle_acceleration
                                                   : velocity;
}

float next_zoom_velocity(float velocity) {
    constexpr float fastest_approach = -0.1f;
    constexpr float kept_when_content = 0.6f;
    screen_spread across{window_width(), limits_across};
    screen_spread upright{window_height(), limits_upright};
    for (const player& fighter : fighters()) {
        for (int body = 0; body < body_count; ++body) {
            const dvec3 seen = project_body(fighter.slot, body);
            across.include(seen.x);
            upright.include(seen.y);
        }
    }
    // The width is tested first, and the first axis past its comfortable limit decides alone.
    for (const screen_spread& spread : {across, upright}) {
        if (spread.exceeds(spread.limits.comfortable)) {
            return zoom_out(velocity, spread);
        }
    }
    // Both axes must be crowded before the camera approaches, by 0.005 more per update down to
    // -0.1. Between crowded and comfortable the velocity dies away instead, 0.05 to 0.03 to 0.018,
    // which keeps the zoom from swinging back and forth.
    return across.is_crowded() && upright.is_crowded()
               ? std::max(velocity - zoom_acceleration, fastest_approach)
               : velocity * kept_when_content;
}

// The sign of the engage distance is ignored. Up to 100 gives 5; beyond that the division counts
// whole steps of 200, so 150 gives 6.5 and 450 gives 6.5 + 2 = 8.5.
float opening_zoom_distance() {
    constexpr long close_engagement = 100;
    constexpr float close_distance = 5;
    constexpr float wide_distance = 6.5f;
    constexpr long engagement_per_unit = 200;
    const long apart = std::labs(current_rules.engagedistance);
    const long further_units = apart / engagement_per_unit;
    return apart <= close_engagement ? close_distance : wide_distance + static_cast<float>(further_units);
}

void zoom_to_fit() {
    constexpr float nearest = 0.1f;
    auto_zoom.velocity = next_zoom_velocity(auto_zoom.velocity);
    float distance = auto_zoom.distance.value_or(camera_state.distance) + auto_zoom.velocity;
    // A reset overrides the distance just worked out. In both cases the velocity is cleared, or
    // the next update would carry on the old movement from the new distance.
    if (auto_zoom.reset_wanted || distance < nearest) {
        distance = auto_zoom.reset_wanted ? opening_zoom_distance() : nearest;
        auto_zoom.velocity = 0;
        auto_zoom.reset_wanted = false;
    }
    auto_zoom.distance = distance;
    camera_set_distance(distance);
}

void follow_fight(float smoothing) {
    constexpr float lowest_base_height = 1.1f;
    constexpr float target_below_point = 0.5f;
    // Smoothing is the share of the old point that is kept: 0.9 moves a tenth of the way to the
    // new one. Zero does not read the old point at all.
    smoothed_point = smoothing == 0 ? followed_point() : lerp(followed_point(), smoothed_point, smoothing);
    if (option_on(opt::smartcam) && is_replaying()) {
        zoom_to_fit();
    }
    const vec3 point = to_vec3(smoothed_point);
    // Only the base height has a floor; the target follows the point itself. A point at height 0.8
    // gives a base height of 1.1 and a target at 0.3.
    camera_state.base_height = std::max(point.z, lowest_base_height);
    camera_set_target(point - vec3{0, 0, target_below_point});
}

void look_between_heads(int from, int to) {
    camera_set_eye(to_vec3(position_of(from, body_head)));
    view.target = to_vec3(position_of(to, body_head));
}

void play_recorded_frame() {
    if (const std::optional<camera_pose> pose = camera_frame_get(world.match_frame)) {
        camera_set_target(pose->target);
        camera_set_eye(pose->eye);
    }
}

} // namespace

// The order sets the precedence: a script that places the camera comes first, then the playback of
// keyframes, and only then the chosen mode. A playback frame without a recorded pose leaves the
// view as it was.
void camera_smart_update(float smoothing) {
    if (on_scene.camera_placing()) {
        return;
    }
    if (camera_key_state == recorder_state::playing) {
        play_recorded_frame();
        return;
    }
    switch (camera_state.mode) {
    case camera_mode::follow:
        return follow_fight(option_on(opt::smoothcam) ? smoothing : 0);
    case camera_mode::zorv_head:
        return look_between_heads(0, 1);
    case camera_mode::uke_head:
        return look_between_heads(1, 0);
    case camera_mode::free:
        return place_free();
    case camera_mode::orbital:
    case camera_mode::orbital_with_cross:
        return place_orbital();
    case camera_mode::shop:
        return place_shop();
    }
}

void camera_reset_view(float yaw, float distance) {
    constexpr float distance_per_engage_unit = 0.014f;
    constexpr int widest_in_default_view = 400;
    constexpr int widest_in_one_view = 690;
    const int apart = current_rules.engagedistance;
    // Within this band the rules replace the caller's distance: 500 gives 500 * 0.014 = 7. At 400
    // and below, or above 690, the argument stands.
    if (apart > widest_in_default_view && apart <= widest_in_one_view) {
        distance = static_cast<float>(apart) * distance_per_engage_unit;
    }
    // Must be raised before the update below, whose zoom_to_fit may already use it. If that update
    // does not zoom, the request waits for one that does.
    auto_zoom.reset_wanted = true;
    camera_set_view(yaw, default_camera_height, distance);
    camera_smart_update(0);
}

void camera_reset_default(float yaw) {
    camera_reset_view(yaw, default_camera_distance);
}

void camera_start_fresh() {
    camera_state = {};
    view = {};
    field_of_view = default_field_of_view;
    smoothed_point = {};
    auto_zoom = {};
    camera_stop_steering();
    camera_keyframes_clear();
    camera_key_state = recorder_state::off;
}

} // namespace zv
