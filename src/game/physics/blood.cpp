/*
 * Keeps a fixed ring of blood spheres, made once by blood_create and then reused. Spawning takes
 * the drop at next_drop, gives it a full life and a new place; a landing adds to blood_spilled and
 * is reported through on_match. A life above 0 marks a drop as live, which is what
 * blood_enable_live goes by after a pause.
 */
#include "game/physics/blood.h"

#include "base/colors.h"
#include "game/events.h"
#include "game/physics/bodies.h"
#include "game/physics/engine.h"
#include "game/state/player.h"

#include <ode/collision.h>

#include <algorithm>
#include <cmath>

namespace zv {
namespace {

constexpr double drop_radius = 0.1;
constexpr double drop_mass = 0.1;
constexpr int drop_life = 50;

constexpr float min_drop_size = 0.01f;
constexpr float max_drop_size = 0.05f;
constexpr float oversized_drop_size = 0.03f;

int next_drop = 0;

// Sizes that look random, and are the same in every match.
float base_size_of(int number) {
    // The doubled sine is at most 2, so the sizes lie between 0.005 and 0.025.
    return static_cast<float>(std::abs(std::sin(std::tan(number)) * 2) * 0.01 + 0.005);
}

dvec3 parking_place(int number) {
    // Idle drops stand apart, so that none overlap: number 3 waits at (0, 23, 5).
    return {0, number + 20.0, number + 2.0};
}

void set_drop_live(blood_drop& drop, bool live) {
    drop.life = live ? drop_life : 0;
    set_body_enabled(drop.body, live);
    set_geom_enabled(drop.geom, live);
    // A reused drop still carries the motion of its last fall, so it is stopped whichever way it
    // is switched.
    bring_to_rest(drop.body);
    set_body_quaternion(drop.body, {});
}

// A drop that a blow spills never takes the last slot of the ring.
constexpr int last_contact_drop = max_blood_drops - 2;

// The slot is taken even if its drop is still live; that drop then vanishes from where it was.
blood_drop& take_drop(int fighter) {
    blood_drop& drop = blood_drops[next_drop];
    next_drop = (next_drop + 1) % max_blood_drops;
    set_drop_live(drop, true);
    drop.player = fighter;
    drop.color_id = players[fighter].customs.blood_color;
    return drop;
}

} // namespace

dvec3 blood_drop_position(const blood_drop& drop) {
    // A geom resting on ground at height 0 has its centre at 0.1; a drop of size 0.03 is then
    // drawn with its centre at 0.03.
    return body_position(drop.body) - dvec3{0, 0, drop_radius - drop.size};
}

vec3 blood_drop_color(const blood_drop& drop) {
    return drop.color_id != color_none ? color_get_rgb_clamped(drop.color_id) : default_blood_color;
}

void blood_create() {
    for (int number = 0; number < max_blood_drops; ++number) {
        blood_drop& drop = blood_drops[number];
        drop.body = create_body();
        drop.geom = create_geom({shape_kind::sphere, {drop_radius}});
        drop.base_size = base_size_of(number);
        // The inertia is that of a unit box, far more than such a small sphere would have, so
        // contacts hardly spin the drop.
        set_mass_by_total(drop.body, {shape_kind::box, {1, 1, 1}}, drop_mass);
        dGeomSetBody(drop.geom, drop.body);
        add_geom(collision_space::main, drop.geom, add_geom_info({.kind = geom_kind::blood, .body = number}),
                 {collide_blood, collide_ground});
    }
    default_blood_color = color_get_rgb(color_blood);
    blood_reset();
}

void blood_reset() {
    for (int number = 0; number < max_blood_drops; ++number) {
        blood_drop& drop = blood_drops[number];
        set_drop_live(drop, false);
        set_body_position(drop.body, parking_place(number));
        drop.color_id = color_none;
        drop.size = drop.base_size;
    }
    blood_spilled = 0;
    next_drop = 0;
}

void spawn_bleed_drop(int fighter, dvec3 position, dvec3 velocity, double size_factor) {
    blood_drop& drop = take_drop(fighter);
    const auto size = static_cast<float>(drop.base_size * size_factor);
    // Too large a size falls back to 0.03 instead of the limit. A base of 0.02 gives 0.04 at
    // factor 2, which is kept, but 0.06 at factor 3, which becomes 0.03; factor 0.1 gives 0.002,
    // raised to 0.01.
    drop.size = size > max_drop_size ? oversized_drop_size : std::max(size, min_drop_size);
    set_body_position(drop.body, position + dvec3{drop.size, drop.size, drop.size});
    set_body_linear_vel(drop.body, velocity);
}

void spawn_contact_drop(int fighter, dvec3 position) {
    // With 256 drops, slot 254 is still used here, while 255 is passed over for slot 0.
    if (next_drop > last_contact_drop) {
        next_drop = 0;
    }
    set_body_position(take_drop(fighter).body, position);
}

void blood_drop_hit(const blood_drop& drop) {
    constexpr double spill_scale = 100;
    const dvec3 velocity = body_linear_vel(drop.body);
    // A drop of size 0.02 landing at speed 5 adds 10.
    blood_spilled += drop.size * vec_length(velocity) * spill_scale;
    on_match.blood_landed(body_position(drop.body), velocity, drop.size, blood_drop_color(drop));
}

void blood_disable_all() {
    for (const blood_drop& drop : blood_drops) {
        // life stays as it is, so that blood_enable_live can tell live drops from idle ones.
        set_body_enabled(drop.body, false);
    }
}

void blood_enable_live() {
    for (const blood_drop& drop : blood_drops) {
        set_body_enabled(drop.body, drop.life > 0);
    }
}

} // namespace zv
