/*
 * Burns flames on the first player's body frame by frame and checks the particles that remain:
 * their number, place, size and colour. Tests pass slider changes to burn(), which applies them to
 * a copy of the default flame, emits into a new group and returns a copy of its particles, so two
 * burns share no particles. The fixture sets up the simulation first, since both the emitter and
 * place_of() read players[0].
 */
#include "game/customs/flame_params.h"
#include "game/match/match_setup.h"
#include "game/physics/geoms.h"
#include "game/physics/physics_world.h"
#include "scene/looks/flame_emitter.h"
#include "support/default_flame.h"

#include <gmock/gmock.h>

namespace zv {
namespace {

using enum flame_slider;
using slider_moves = std::vector<std::pair<flame_slider, float>>;

class FlameEmitter : public testing::Test {
protected:
    FlameEmitter() { init_simulation(); }
    ~FlameEmitter() override { destroy_world(); }

    // The particles of the default flame with some sliders moved, after a while.
    static std::vector<particle> burn(const slider_moves& moves, int frames = 40, vec3 noise = {}) {
        flame_settings flame = test::default_flame();
        for (const auto& [slider, value] : moves) {
            flame_set_param(flame, static_cast<int>(slider), value);
        }
        particle_group group;
        for (int frame = 0; frame < frames; ++frame) {
            flame_emit(group, flame, players[0], noise);
        }
        return {group.particles().begin(), group.particles().end()};
    }

    static vec3 place_of(int body) { return to_vec3(geom_world_pos(players[0].body_geoms[body])); }

    // Needs at least one particle: for none it divides zero by zero, and the resulting NaN fails
    // whatever comparison it is used in.
    static float mean_distance(const std::vector<particle>& particles, vec3 point) {
        float sum = 0;
        for (const particle& each : particles) {
            sum += vec_distance(each.position, point);
        }
        return sum / static_cast<float>(particles.size());
    }
};

TEST_F(FlameEmitter, DefaultFlameRisesFromTheHeadAndTapers) {
    const std::vector<particle> particles = burn({});
    // 2.7 * 25 is 67.5, so 66 to 69 particles pass. The back of the list is the latest particle,
    // still near the head; the front is the oldest.
    EXPECT_NEAR(particles.size(), 2.7 * 25, 2);
    EXPECT_NEAR(vec_distance(particles.back().position, place_of(body_head)), 0.2, 0.01);
    EXPECT_GT(particles.front().position.z, place_of(body_head).z + 0.2);
    EXPECT_LT(particles.front().size, particles.back().size / 3);
}

TEST_F(FlameEmitter, SomeSettingsLeaveNoParticles) {
    for (const slider_moves& moves : std::vector<slider_moves>{{{age_limit, 0}},
                                                               {{emit_amount, 0}},
                                                               {{timestep, 0}},
                                                               {{sink_body, 1}, {sink_body_radius, 100}}}) {
        EXPECT_THAT(burn(moves), testing::IsEmpty());
    }
}

TEST_F(FlameEmitter, TheFloorSinkStopsAFallingFlame) {
    // The front particle has fallen longest. It must get below -5 with the sink off and stay above
    // -1 with it on.
    EXPECT_LT(burn({{gravity_z, -100}, {sink, 0}}).front().position.z, -5);
    EXPECT_GT(burn({{gravity_z, -100}, {sink, 1}}).front().position.z, -1);
}

TEST_F(FlameEmitter, NoiseVariesTheColourOnlyAsFarAsAsked) {
    // A color_random of 102 is 102/255 = 0.4, so green moves by 0.5 * 0.4 = 0.2. Red and blue
    // would leave the range and stop at 0 and 1.
    const vec3 noise{-1, 0.5, 1};
    const rgba steady = burn({}, 1, noise).back().color;
    const rgba varied = burn({{color_random, 102}}, 1, noise).back().color;
    EXPECT_NEAR(steady.g, 80 / 255.0, 1e-6);
    EXPECT_EQ(varied.r, 0);
    EXPECT_NEAR(varied.g, steady.g + 0.2, 1e-6);
    EXPECT_EQ(varied.b, 1);
}

TEST_F(FlameEmitter, PullsDrawTheParticlesIn) {
    const vec3 head = place_of(body_head);
    const vec3 foot = place_of(body_l_foot);
    // The same flame without gravity or pull is the measure; a pull has to bring the mean at least
    // 5 percent nearer.
    const float loose = mean_distance(burn({{gravity_z, 0}}, 6), head);
    const slider_moves gravitating{
        {gravity_z, 0}, {gravitate, 1}, {gravitate_magnitude, 25}, {gravitate_max_radius, 100}};
    EXPECT_LT(mean_distance(burn(gravitating, 6), head), 0.95 * loose);
    EXPECT_LT(mean_distance(burn({{gravity_z, 0}, {follow, 1}, {follow_magnitude, 15}}, 6), head),
              0.95 * loose);
    EXPECT_LT(mean_distance(burn({{orbit, 1}, {orbit_bodypart, body_l_foot}, {orbit_magnitude, 20}}), foot),
              mean_distance(burn({}), foot) - 0.2);
}

TEST_F(FlameEmitter, StaysFiniteWhenParticlesMeetUnderTheStrongestPulls) {
    // Emitting from the very leg that pulls makes particles crowd at one point, where distances
    // approach zero.
    slider_moves moves{{bodypart, body_l_leg}, {orbit_bodypart, body_l_leg}, {gravity_z, 0}, {sink, 0}};
    for (const flame_slider slider : {emit_amount, age_limit, damping, orbit, orbit_magnitude, gravitate,
                                      gravitate_magnitude, gravitate_max_radius, follow, follow_magnitude}) {
        moves.emplace_back(slider, 100);
    }
    const std::vector<particle> particles = burn(moves, 110);
    EXPECT_EQ(particles.size(), 3000);
    // One NaN position would spoil the whole sum, so this single check covers all the particles.
    EXPECT_TRUE(std::isfinite(mean_distance(particles, {})));
}

} // namespace
} // namespace zv
