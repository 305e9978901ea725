/*
 * Turns one flame's sliders into a frame's worth of steps on its particle group. flame_emit()
 * wraps the settings, the fighter and the noise in a flame_frame, and the helpers read their
 * values through it. The particles live on in the caller's group from frame to frame, while
 * everything else is worked out anew, so changed settings and body movements take effect at the
 * next call.
 */
#include "scene/looks/flame_emitter.h"

#include "game/customs/flame_params.h"
#include "game/physics/geoms.h"
#include "render/fixed/transforms.h"

#include <algorithm>

namespace zv {

namespace {

using enum flame_slider;

constexpr int no_damping = 100;
constexpr float max_start_speed = 10;

// One flame on one fighter, in one frame.
class flame_frame {
public:
    flame_frame(const flame_settings& flame, const player& fighter, vec3 noise)
        : flame_(flame), fighter_(fighter), noise_(noise) {}

    // This reads the slider's raw value, whereas number() gives the derived one that the particle
    // steps work with.
    bool on(flame_slider slider) const { return flame_value(flame_, slider) != 0; }
    float number(flame_slider slider) const { return flame_derived(flame_, slider); }
    vec3 vector(flame_slider x, flame_slider y, flame_slider z) const {
        return {number(x), number(y), number(z)};
    }
    // The raw slider value is the index into body_geoms, so it must be a valid body number.
    dGeomID body(flame_slider slider) const { return fighter_.body_geoms[flame_value(flame_, slider)]; }
    vec3 position(flame_slider slider) const { return to_vec3(geom_world_pos(body(slider))); }

    // `base` moved by the noise, as far as the slider `spread` allows, and kept from low to high.
    vec3 flame_jitter(vec3 base, flame_slider spread, float low, float high) const {
        // Each axis has its own noise, but all sliders share the same three numbers, so speed and
        // colours vary together within a frame. A base of 0.9 with noise 0.5 and spread 0.4 comes
        // to 1.1 and is cut to 1.
        const vec3 moved = base + noise_ * number(spread);
        return {std::clamp(moved.x, low, high), std::clamp(moved.y, low, high),
                std::clamp(moved.z, low, high)};
    }

    // The same for a size.
    float flame_jitter1(flame_slider base, flame_slider spread) const {
        // Only the x part counts, so sizes follow the noise's first number.
        return flame_jitter({number(base), 0, 0}, spread, 0, 1).x;
    }

private:
    // Held by reference: the settings and the fighter must outlive this object, which flame_emit()
    // keeps only for one call.
    const flame_settings& flame_;
    const player& fighter_;
    vec3 noise_;
};

vec3 turned_with(dGeomID geom, vec3 direction) {
    // ODE stores a rotation as three rows of four numbers, the fourth being padding.
    return rotation_from_rows_of_four(geom_world_rotation(geom).data()).transform(direction);
}

particle_start start_of(const flame_frame& flame) {
    // The limit applies to each component, before any turning. A velocity of 10 on all three axes
    // passes, with a length of about 17.3.
    const vec3 velocity = flame.flame_jitter(flame.vector(velocity_x, velocity_y, velocity_z),
                                             velocity_random, -max_start_speed, max_start_speed);
    const vec3 color = flame.flame_jitter(flame.vector(color_r, color_g, color_b), color_random, 0, 1);
    return {.velocity = flame.on(rotatable) ? turned_with(flame.body(bodypart), velocity) : velocity,
            .color = with_alpha(color, flame.number(color_a)),
            .size = flame.flame_jitter1(size, size_random),
            .age = flame.number(age_start),
            .age_spread = flame.number(age_sigma)};
}

particle_domain birthplace_of(const flame_frame& flame) {
    const vec3 center = flame.position(bodypart);
    const geom_shape shape = shape_of(flame.body(bodypart));
    // The scale widens or narrows the birthplace around the body's centre. The body's rotation
    // does not enter into it.
    const vec3 sides = to_vec3(shape.sides) * flame.number(emit_scale);
    switch (shape.kind) {
    case shape_kind::sphere:
        return sphere_domain{center, sides.x};
    case shape_kind::box:
        return box_domain{center - sides / 2, center + sides / 2};
    // Other shapes, such as capsules, emit from their centre, and emit_scale has no effect on
    // them.
    default:
        return center;
    }
}

void approach_targets(particle_group& group, const flame_frame& flame) {
    const vec3 color = flame.flame_jitter(flame.vector(target_color_r, target_color_g, target_color_b),
                                          target_color_random, 0, 1);
    group.approach_size(flame.flame_jitter1(target_size, target_size_random),
                        flame.number(target_size_scale));
    group.approach_color(with_alpha(color, flame.number(target_color_a)), flame.number(target_color_scale));
}

void apply_sinks(particle_group& group, const flame_frame& flame) {
    if (flame.on(sink)) {
        group.kill_below_floor();
    }
    if (flame.on(sink_body)) {
        group.kill_inside({flame.position(sink_body_bodypart), flame.number(sink_body_radius)});
    }
}

void apply_outer_forces(particle_group& group, const flame_frame& flame) {
    if (flame.on(orbit)) {
        group.orbit(flame.position(orbit_bodypart),
                    {flame.number(orbit_magnitude), flame.number(orbit_epsilon)});
    }
    // One axis is enough to call for the force; with all three at zero it would change nothing.
    if (flame.on(gravity_x) || flame.on(gravity_y) || flame.on(gravity_z)) {
        group.accelerate(flame.vector(gravity_x, gravity_y, gravity_z));
    }
    const vec3 reach = flame.vector(random_displace_x, random_displace_y, random_displace_z);
    // Only the upper corner carries the noise. A reach of 0.2 with noise 0.5 and spread 0.4 gives
    // a range from -0.2 to 0.4.
    group.displace({-reach, flame.flame_jitter(reach, random_displace_random, -1, 1)});
}

} // namespace

// Both are needed: with no lifetime or no emission there is nothing to show. The drawing code uses
// the same test to skip a flame.
bool flame_burns(const flame_settings& flame) {
    return flame_value(flame, age_limit) != 0 && flame_value(flame, emit_amount) != 0;
}

void flame_emit(particle_group& group, const flame_settings& settings, const player& fighter, vec3 noise) {
    if (!flame_burns(settings)) {
        // A flame that is switched off loses its particles at once, instead of leaving them frozen
        // in the group.
        group.clear();
        return;
    }
    const flame_frame flame(settings, fighter, noise);
    // Set ahead of the other steps, so that they run with this flame's own time step.
    group.set_time_step(flame.number(timestep));
    approach_targets(group, flame);
    group.source(flame.number(emit_amount), birthplace_of(flame), start_of(flame));
    if (flame.on(gravitate)) {
        group.gravitate({flame.number(gravitate_magnitude), flame.number(gravitate_epsilon)},
                        flame.number(gravitate_max_radius));
    }
    // The raw value 100 means no damping, so it is compared before the derived factor is used.
    if (flame_value(settings, damping) != no_damping) {
        group.damp(flame.number(damping));
    }
    if (flame.on(follow)) {
        group.follow({flame.number(follow_magnitude), flame.number(follow_epsilon)});
    }
    apply_sinks(group, flame);
    apply_outer_forces(group, flame);
    // Moving comes after the forces, so that this frame's changes of velocity count in it. The
    // particles past their age limit are removed last, before the group is drawn.
    group.move();
    group.kill_old(flame.number(age_limit));
}

} // namespace zv
