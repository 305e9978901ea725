#pragma once

#include "base/vector.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <variant>
#include <vector>

namespace zv {

// One particle.
struct particle {
    vec3 position;
    vec3 velocity;
    rgba color;
    float size = 0;
    float age = 0;
    std::uint32_t serial = 0; // counts up in order of birth
};

// The surface of a sphere.
struct sphere_domain {
    vec3 center;
    float radius = 0;
};

// The inside of a box along the axes, given by two opposite corners.
struct box_domain {
    vec3 from;
    vec3 to;
};

// Where particles are born: at a point, on a sphere or in a box.
using particle_domain = std::variant<vec3, sphere_domain, box_domain>;

// How new particles start out.
struct particle_start {
    vec3 velocity;
    rgba color;
    float size = 0;
    float age = 0;
    float age_spread = 0; // standard deviation
};

// An inverse-square pull: magnitude / (distance squared + epsilon).
struct particle_pull {
    float magnitude = 0;
    float epsilon = 0;
};

// A set of particles, oldest first, and the actions that shape it. Each action acts at once, over
// one time step; none allocates.
class particle_group {
public:
    static constexpr std::size_t capacity = 10000;

    particle_group() { particles_.reserve(capacity); }

    // The living particles.
    std::span<const particle> particles() const { return particles_; }

    // Removes every particle.
    void clear() { particles_.clear(); }

    // Sets the time that the following actions cover.
    void set_time_step(float step) { step_ = step; }

    // Adds `rate` particles per unit of time, while there is room.
    void source(float rate, const particle_domain& domain, const particle_start& start);

    // Closes this share of the gap to a size per unit of time.
    void approach_size(float target, float share);

    // Closes this share of the gap to a colour per unit of time.
    void approach_color(const rgba& target, float share);

    // Pulls the particles towards each other, up to a distance.
    void gravitate(const particle_pull& pull, float max_radius);

    // Pulls each particle towards the one born after it.
    void follow(const particle_pull& pull);

    // Pulls every particle towards a point.
    void orbit(const vec3& center, const particle_pull& pull);

    // Leaves this share of each velocity per unit of time.
    void damp(float share);

    // Accelerates every particle alike.
    void accelerate(const vec3& acceleration);

    // Shifts each particle by a random offset from the box per unit of time.
    void displace(const box_domain& offsets);

    // Moves each particle by its velocity and ages it.
    void move();

    // Removes the particles under the plane z = 0.
    void kill_below_floor();

    // Removes the particles inside a sphere.
    void kill_inside(const sphere_domain& sphere);

    // Removes the particles older than the limit.
    void kill_old(float age_limit);

private:
    float random_share();
    vec3 pick(const vec3& point) { return point; }
    vec3 pick(const sphere_domain& sphere);
    vec3 pick(const box_domain& box);

    std::vector<particle> particles_;
    std::minstd_rand random_;
    std::normal_distribution<float> bell_curve_;
    float step_ = 1;
    float births_due_ = 0;
    std::uint32_t next_serial_ = 0;
};

} // namespace zv
