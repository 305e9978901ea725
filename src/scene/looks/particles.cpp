/*
 * Moves a group of particles through time, one action at a time. Each action works in place on one
 * vector and scales its effect by the shared time step, so that step has to be set before the
 * actions it should cover. Forces change velocities only, and positions follow at the next move.
 * Births append and removals keep the order, so neighbours in the vector are also neighbours in
 * age.
 */
#include "scene/looks/particles.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// In gravitate each particle pairs with at most this many others, whatever the size of the group.
constexpr std::size_t max_partners = 4;

// Closer than this the pull is dropped, which keeps the divisor in pull_along away from zero.
constexpr float touching_distance = 1e-4f;

// The acceleration towards something that lies at an offset. It never exceeds the offset itself,
// or particles that pass close by would be flung far away.
vec3 pull_along(const vec3& offset, const particle_pull& pull) {
    const float distance = vec_length(offset);
    if (distance < touching_distance) {
        return {};
    }
    // The extra division by distance turns the offset into a direction. With magnitude 1 and
    // epsilon 0, an offset of length 2 is scaled by 1 / (2 * 4) = 0.125 and gives 0.25; one of
    // length 0.5 would be scaled by 8, is held at 1 and gives 0.5.
    return offset * std::min(pull.magnitude / (distance * (distance * distance + pull.epsilon)), 1.0f);
}

} // namespace

// The generator never yields 0, so the share lies just above 0 and can reach 1.
float particle_group::random_share() {
    return static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
}

vec3 particle_group::pick(const sphere_domain& sphere) {
    // An even spread of heights, with an even spread of angles, covers the surface evenly; two
    // even angles would crowd the poles.
    const float height = 2 * random_share() - 1;
    const float angle = 2 * pi_f * random_share();
    const float ring = std::sqrt(1 - height * height);
    return sphere.center + vec3{ring * std::cos(angle), ring * std::sin(angle), height} * sphere.radius;
}

vec3 particle_group::pick(const box_domain& box) {
    const vec3 sides = box.to - box.from;
    return box.from + vec3{sides.x * random_share(), sides.y * random_share(), sides.z * random_share()};
}

void particle_group::source(float rate, const particle_domain& domain, const particle_start& start) {
    // The fraction left over is carried to the next call: at rate 6 and step 0.25, 1.5 births are
    // due, one happens, and the next call starts from 0.5 and makes two.
    for (births_due_ += rate * step_; births_due_ >= 1; --births_due_) {
        // Staying within the reserved capacity keeps push_back from reallocating. Births that find
        // no room are still counted off, so they don't burst out later.
        if (particles_.size() < capacity) {
            particles_.push_back({
                .position = std::visit([this](const auto& shape) { return pick(shape); }, domain),
                .velocity = start.velocity,
                .color = start.color,
                .size = start.size,
                .age = start.age + start.age_spread * bell_curve_(random_),
                .serial = next_serial_++,
            });
        }
    }
}

void particle_group::approach_size(float target, float share) {
    const float part = share * step_;
    for (particle& each : particles_) {
        each.size += (target - each.size) * part;
    }
}

void particle_group::approach_color(const rgba& target, float share) {
    const float part = share * step_;
    for (particle& each : particles_) {
        for (const auto channel : {&rgba::r, &rgba::g, &rgba::b, &rgba::a}) {
            each.color.*channel += (target.*channel - each.color.*channel) * part;
        }
    }
}

// A large group is sampled: each particle pairs with a few others spread evenly over it, and each
// pair pulls for all those that were passed over.
void particle_group::gravitate(const particle_pull& pull, float max_radius) {
    const std::size_t count = particles_.size();
    // Rounded up: 10 particles give a stride of 3, so particle 0 pairs with 2, 5 and 8 at triple
    // strength. Up to 4 particles give a stride of 1, and each pair meets once.
    const std::size_t stride = std::max<std::size_t>(1, (count + max_partners - 1) / max_partners);
    const particle_pull shared{pull.magnitude * static_cast<float>(stride), pull.epsilon};
    for (std::size_t one = 0; one < count; ++one) {
        for (std::size_t other = one + (stride + 1) / 2; other < count; other += stride) {
            const vec3 offset = particles_[other].position - particles_[one].position;
            if (dot(offset, offset) < max_radius * max_radius) {
                const vec3 change = pull_along(offset, shared) * step_;
                // Equal and opposite changes leave the sum of the velocities as it was, apart from
                // rounding.
                particles_[one].velocity += change;
                particles_[other].velocity -= change;
            }
        }
    }
}

void particle_group::follow(const particle_pull& pull) {
    // Counting from the leader copes with an empty group, where size() - 1 would wrap around. The
    // newest particle has no leader and is not pulled.
    for (std::size_t leader = 1; leader < particles_.size(); ++leader) {
        particle& follower = particles_[leader - 1];
        follower.velocity += pull_along(particles_[leader].position - follower.position, pull) * step_;
    }
}

void particle_group::orbit(const vec3& center, const particle_pull& pull) {
    for (particle& each : particles_) {
        each.velocity += pull_along(center - each.position, pull) * step_;
    }
}

void particle_group::damp(float share) {
    // Linear in the step: a share of 0.9 over a step of 0.5 keeps 0.95.
    const float kept = 1 - (1 - share) * step_;
    for (particle& each : particles_) {
        each.velocity = each.velocity * kept;
    }
}

void particle_group::accelerate(const vec3& acceleration) {
    for (particle& each : particles_) {
        each.velocity += acceleration * step_;
    }
}

void particle_group::displace(const box_domain& offsets) {
    if (offsets.from == vec3{} && offsets.to == vec3{}) {
        return;
    }
    for (particle& each : particles_) {
        // This shifts the position and not the velocity, so the jitter builds up no speed.
        each.position += pick(offsets) * step_;
    }
}

void particle_group::move() {
    for (particle& each : particles_) {
        each.position += each.velocity * step_;
        each.age += step_;
    }
}

void particle_group::kill_below_floor() {
    std::erase_if(particles_, [](const particle& each) { return each.position.z < 0; });
}

void particle_group::kill_inside(const sphere_domain& sphere) {
    std::erase_if(particles_, [&](const particle& each) {
        const vec3 offset = each.position - sphere.center;
        return dot(offset, offset) < sphere.radius * sphere.radius;
    });
}

// Starting ages vary by the spread given to source, so particles born together can die at
// different times.
void particle_group::kill_old(float age_limit) {
    std::erase_if(particles_, [&](const particle& each) { return each.age > age_limit; });
}

} // namespace zv
