#pragma once

#include "game/customs/player_customs.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace zv {

// The sliders of a flame, in the order of flame_param_table and of the FLAME lines.
enum class flame_slider {
    bodypart,
    timestep,
    damping,
    blend,
    sink,
    color_r,
    color_g,
    color_b,
    color_a,
    color_random,
    target_color_r,
    target_color_g,
    target_color_b,
    target_color_a,
    target_color_random,
    target_color_scale,
    age_start,
    age_limit,
    age_sigma,
    emit_scale,
    emit_amount,
    size,
    size_random,
    target_size,
    target_size_scale,
    target_size_random,
    random_displace_x,
    random_displace_y,
    random_displace_z,
    random_displace_random,
    rotatable,
    gravity_x,
    gravity_y,
    gravity_z,
    velocity_x,
    velocity_y,
    velocity_z,
    velocity_random,
    orbit,
    orbit_bodypart,
    orbit_magnitude,
    orbit_epsilon,
    gravitate,
    gravitate_magnitude,
    gravitate_epsilon,
    gravitate_max_radius,
    follow,
    follow_magnitude,
    follow_epsilon,
    sink_body,
    sink_body_bodypart,
    sink_body_radius,
};

// The page of the flame editor on which a slider stands.
enum class flame_group { general, color, emission, size, motion, forces };

// One slider of a flame.
struct flame_param {
    std::string_view name;
    float min;
    float max;
    float default_value;
    flame_group group;
    float (*derive)(float value); // the number that the particle system gets
};

// Every slider, by flame_slider.
std::span<const flame_param, flame_param_count> flame_param_table();

// Sets a slider, limited to its range; a value that is not a number is 0, and a bad slider is ignored.
void flame_set_param(flame_settings& flame, int slider, float value);

// A slider's position.
inline int flame_value(const flame_settings& flame, flame_slider slider) {
    return flame.values[static_cast<std::size_t>(slider)];
}

// The number derived from a slider's position.
inline float flame_derived(const flame_settings& flame, flame_slider slider) {
    return flame.derived[static_cast<std::size_t>(slider)];
}

} // namespace zv
