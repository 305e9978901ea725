// Moving the camera by held keys and mouse drags.
#include "scene/camera/controls.h"

#include "base/options.h"
#include "game/state/world_state.h"
#include "render/frame.h"
#include "scene/camera/placement.h"
#include "scene/camera/recorder.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

using enum camera_key;

constexpr int plain_key_mask = (1 << camera_key_shift) - 1;

constexpr float degrees_per_step = 1.5f;
constexpr float zoom_per_step = 0.2f;
constexpr float lift_per_step = 0.1f;
constexpr float degrees_per_pixel = 0.2f;
constexpr float units_per_pixel = 0.01f;

struct range {
    float low;
    float high;

    // The low end wins if the ends cross, a case that std::clamp does not allow. shop_heights
    // gives crossed ends when the base height is under 0.4.
    float limit(float value) const { return std::max(low, std::min(value, high)); }

    // The share of a movement that is left within one unit of the end that it heads for.
    float braking(float value, float direction) const {
        // At 14.6 in a range that ends at 15, an outward movement keeps 0.4 of its size, while an
        // inward one keeps all of it.
        return std::min(direction < 0 ? value - low : high - value, 1.0f);
    }
};

// Stopping short of the vertical leaves the viewing direction a level part, from which
// camera_step_free derives its sideways vector.
constexpr range pitch_range{-80, 80};
constexpr range default_distances{0.3f, INFINITY};
constexpr range default_heights{-1, 2.5f};
constexpr range orbital_distances{0.5f, 15};
constexpr range shop_distances{2, 15};

// The limits are offsets from the base height, so they shift with it: a base height of 1.1 allows
// -0.8 to 0.6.
range shop_heights() {
    constexpr float headroom = 0.5f;
    return {lowest_camera_height - camera_state.base_height, camera_state.base_height - headroom};
}

// One number for each way in which the camera can move.
struct motion {
    float yaw = 0;
    float pitch = 0;
    float forward = 0;
    float strafe = 0;
    float vertical = 0;
};

// A held key sets one of these; after that it dies away.
motion speed;

constexpr int plain(camera_key key) {
    return static_cast<int>(key);
}

constexpr int shifted(camera_key key) {
    return plain(key) << camera_key_shift;
}

bool held(int keys) {
    return (camera_key_bits & keys) != 0;
}

// Sets a speed by two opposed sets of keys, which cancel out. Returns whether any of them is held.
bool steer(float& steered, int positive_keys, int negative_keys, float rate = 1) {
    // With no key held the speed is left alone, so that slow_down can let it fade. Opposed keys
    // held together set it to 0 and still count as held.
    if (!held(positive_keys | negative_keys)) {
        return false;
    }
    steered = (held(positive_keys) ? rate : 0) - (held(negative_keys) ? rate : 0);
    return true;
}

// A speed that the mode has no share for stops.
void slow_down(const motion& kept_per_step, float steps) {
    for (float motion::*way :
         {&motion::yaw, &motion::pitch, &motion::forward, &motion::strafe, &motion::vertical}) {
        // The power makes the fading independent of the frame rate: a share of 0.7 over two steps
        // leaves 0.49. A share of 0 stops the speed, except when steps is 0, where the power is 1.
        speed.*way *= std::pow(kept_per_step.*way, steps);
    }
}

float steps_per_frame() {
    // At the slow frame rate each frame counts for two steps, which keeps the camera's pace the
    // same.
    return option_value(opt::framerate) == slow_frame_rate ? 2 : 1;
}

// Corrects by one turn at most, which is enough for any angle smaller than a full turn: 350 + 20
// becomes 10, and 0 - 5 becomes 355.
void turn(float angle) {
    float& yaw = camera_state.yaw;
    yaw += angle;
    if (yaw > full_turn_degrees) {
        yaw -= full_turn_degrees;
    } else if (yaw < 0) {
        yaw += full_turn_degrees;
    }
}

void tilt(float angle) {
    camera_state.pitch = pitch_range.limit(camera_state.pitch + angle);
}

void zoom(float amount, range distances) {
    camera_state.distance = distances.limit(camera_state.distance + amount);
}

void lift(float amount, range heights) {
    camera_state.height_offset = heights.limit(camera_state.height_offset + amount);
}

void zoom_in_shop(float amount) {
    // The movement shrinks near the end of the range and is then limited as usual: at 14.5 an
    // amount of 0.1 adds only 0.05.
    zoom(amount * shop_distances.braking(camera_state.distance, amount), shop_distances);
}

void lift_in_shop(float amount) {
    lift(amount * shop_heights().braking(camera_state.height_offset, amount), shop_heights());
}

// Moving both points by the same offset keeps the viewing direction and the distance.
void move_by(vec3 offset) {
    view.eye += offset;
    view.target += offset;
}

void camera_step_default() {
    constexpr float milliseconds_per_step = 16;
    // Taken from the measured time and not from the frame rate option: 32 ms makes two steps.
    const float steps = static_cast<float>(world.frame_delta) / milliseconds_per_step;
    const bool zooming = steer(speed.forward, plain(back), plain(forward));
    const bool lifting = steer(speed.pitch, shifted(forward), shifted(back));
    // Zooming or lifting by hand turns the automatic zoom off, since zoom_to_fit would otherwise
    // set its own distance again during a replay. Turning leaves it on.
    if (zooming || lifting) {
        set_option(opt::smartcam, 0);
    }
    // Plain keys turn at twice the rate of shifted ones. The second call changes the speed only
    // when a shifted key is held.
    steer(speed.yaw, plain(right), plain(left), 2);
    steer(speed.yaw, shifted(right), shifted(left));

    turn(steps * speed.yaw * degrees_per_step);
    zoom(steps * speed.forward * zoom_per_step, default_distances);
    lift(steps * speed.pitch * lift_per_step, default_heights);
    place_on_orbit();
    slow_down({.yaw = 0.8f, .pitch = 0.7f, .forward = 0.7f}, steps);
}

void camera_step_free() {
    constexpr float units_per_step = 0.1f;
    const float steps = steps_per_frame();
    steer(speed.forward, plain(forward), plain(back));
    steer(speed.strafe, plain(right), plain(left));
    steer(speed.vertical, plain(sink), plain(rise));
    steer(speed.vertical, shifted(sink), shifted(rise));
    steer(speed.pitch, shifted(forward), shifted(back));
    steer(speed.yaw, shifted(right), shifted(left));

    turn(steps * speed.yaw * degrees_per_step);
    tilt(steps * speed.pitch * degrees_per_step);
    // The target has to follow the new angles before move_by shifts it together with the eye.
    place_free();
    const vec3 ahead = camera_direction();
    const vec3 rightwards = vec3{ahead.y, -ahead.x, 0}.normalized();
    // Looking along +y, rightwards is +x and this product is -z. That is why sink, not rise, is
    // the positive key above.
    const vec3 downwards = cross(ahead, rightwards);
    move_by((ahead * speed.forward + rightwards * speed.strafe + downwards * speed.vertical) *
            (units_per_step * steps));
    slow_down({.yaw = 0.7f, .pitch = 0.6f, .forward = 0.8f, .strafe = 0.8f, .vertical = 0.8f}, steps);
}

void keep_orbit_above_floor() {
    constexpr float just_above = 0.01f;
    if (view.eye.z < lowest_camera_height) {
        view.eye.z = lowest_camera_height + just_above;
        // The pitch is corrected along with the eye, because place_orbital works from the angles.
        // With the eye raised to 0.31, a target at 1.31 and a distance of 5, the slope is 0.2 and
        // the pitch about 11.5 degrees. The clamp keeps asin defined when the height difference
        // exceeds the distance.
        const float slope = (view.target.z - view.eye.z) / camera_state.distance;
        camera_state.pitch = degrees(std::asin(std::clamp(slope, -1.0f, 1.0f)));
    }
    view.target.z = std::max(view.target.z, lowest_camera_height);
}

void camera_step_orbital() {
    constexpr float units_per_step = 0.025f;
    const float steps = steps_per_frame();
    steer(speed.forward, plain(forward), plain(back));
    steer(speed.strafe, plain(left), plain(right));
    steer(speed.vertical, plain(rise), plain(sink));
    steer(speed.pitch, shifted(back), shifted(forward));
    steer(speed.yaw, shifted(left), shifted(right), 2);
    // A local amount instead of a speed, so the zoom stops as soon as the key is released.
    float zoom_amount = 0;
    steer(zoom_amount, shifted(sink), shifted(rise), 0.1f);

    zoom(zoom_amount, orbital_distances);
    turn(steps * speed.yaw * degrees_per_step);
    tilt(steps * speed.pitch * degrees_per_step);
    // The level heading is used, so moving forward does not change the height even when the camera
    // is tilted.
    const vec3 ahead = heading(camera_state.yaw);
    const vec3 leftwards{-ahead.y, ahead.x, 0};
    move_by((ahead * speed.forward + leftwards * speed.strafe + vec3{0, 0, speed.vertical}) *
            (units_per_step * steps));
    keep_orbit_above_floor();
    slow_down({.yaw = 0.7f, .pitch = 0.6f, .forward = 0.7f, .strafe = 0.7f, .vertical = 0.7f}, steps);
}

void camera_step_shop() {
    const float steps = steps_per_frame();
    // Each pair accepts plain and shifted keys alike, so Shift changes which movement some keys
    // make but leaves none without effect.
    steer(speed.forward, plain(back) | shifted(sink), plain(forward) | shifted(rise), 0.5f);
    steer(speed.yaw, plain(left) | shifted(left), plain(right) | shifted(right), 2);
    steer(speed.vertical, plain(rise) | shifted(forward), plain(sink) | shifted(back), 0.5f);

    turn(steps * speed.yaw * degrees_per_step);
    zoom_in_shop(steps * speed.forward * zoom_per_step);
    lift_in_shop(steps * speed.vertical * lift_per_step);
    slow_down({.yaw = 0.7f, .forward = 0.7f, .vertical = 0.7f}, steps);
}

void camera_drag_default(drag_kind kind, float dx, float dy) {
    turn(dx * degrees_per_pixel);
    if (kind == drag_kind::plain) {
        zoom(dy * units_per_pixel, default_distances);
    } else {
        lift(-dy * units_per_pixel, default_heights);
    }
    // As with the keys, a drag by hand ends the automatic zoom; here a drag that only turns does
    // so as well.
    set_option(opt::smartcam, 0);
    place_on_orbit();
}

void camera_drag_free(drag_kind, float dx, float dy) {
    turn(dx * degrees_per_pixel);
    tilt(-dy * degrees_per_pixel);
}

void camera_drag_orbital(drag_kind kind, float dx, float dy) {
    turn(dx * degrees_per_pixel);
    if (kind == drag_kind::plain) {
        zoom(dy * units_per_pixel, orbital_distances);
    } else {
        tilt(-dy * degrees_per_pixel);
    }
}

void camera_drag_shop(drag_kind kind, float dx, float dy) {
    turn(dx * degrees_per_pixel);
    if (kind == drag_kind::plain) {
        zoom_in_shop(dy * units_per_pixel);
    } else {
        lift_in_shop(-dy * units_per_pixel / 2);
    }
}

// The empty defaults let callers invoke both functions without a check. The two head modes use
// them, as their view comes from the fighters alone.
struct mode_steering {
    void (*step)() = [] {};
    void (*drag)(drag_kind, float dx, float dy) = [](drag_kind, float, float) {};
};

mode_steering current_steering() {
    switch (camera_state.mode) {
    case camera_mode::follow:
        return {camera_step_default, camera_drag_default};
    case camera_mode::free:
        return {camera_step_free, camera_drag_free};
    case camera_mode::orbital:
    case camera_mode::orbital_with_cross:
        return {camera_step_orbital, camera_drag_orbital};
    case camera_mode::shop:
        return {camera_step_shop, camera_drag_shop};
    case camera_mode::zorv_head:
    case camera_mode::uke_head:
        break;
    }
    return {};
}

} // namespace

void camera_key_press(camera_key key) {
    camera_key_bits |= plain(key);
}

void camera_key_release(camera_key key) {
    // Clears both forms, because Shift may have changed since the key was pressed.
    camera_key_bits &= ~(plain(key) | shifted(key));
}

void camera_stop_steering() {
    camera_key_bits = 0;
    speed = {};
}

// Gathers the held keys from both halves of the bits and puts them all into the half that matches
// Shift, so a key held while Shift changes takes on its other meaning at once.
void camera_keys_follow_shift(bool shift_held) {
    const int keys = (camera_key_bits | camera_key_bits >> camera_key_shift) & plain_key_mask;
    camera_key_bits = shift_held ? keys << camera_key_shift : keys;
}

bool camera_step() {
    // A playback goes on untouched until a key is held; then it ends and the key steers. Outside
    // playback the step runs even without keys, so that the remaining speed can fade.
    if (camera_key_state == recorder_state::playing && camera_key_bits == 0) {
        return false;
    }
    recorder_end_playback();
    current_steering().step();
    return true;
}

void camera_drag(drag_kind kind, int dx, int dy) {
    current_steering().drag(kind, static_cast<float>(dx), static_cast<float>(dy));
}

} // namespace zv
