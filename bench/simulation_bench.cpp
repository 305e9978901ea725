// A whole simulated frame, as a multiple of the time that ODE's own step takes in the same frames.
#include "bench/engine_time.h"
#include "bench/figures.h"
#include "game/events.h"
#include "game/fighter/grips.h"
#include "game/fighter/joint_control.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/physics/blood.h"
#include "game/physics/physics_world.h"
#include "main/wiring/wiring.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace zv::bench {
namespace {

constexpr int matches = 15;
constexpr int settling_frames = 40;
constexpr int measured_frames = 100;

// Shared by both benchmarks and never reset, so the later report overwrites the earlier one with
// the highest value of either.
double most_allocations_per_frame = 0;

void start_holding(const game_rules& rules) {
    start_match(match_kind::local, rules);
    for (const player& who : fighters()) {
        player_set_all_joints(who.slot, motor_state::hold);
    }
}

void start_quiet() {
    start_holding({});
}

// The fighters stand chest to chest and close their arms round each other, in a rain of blood.
void start_clinch() {
    // Holding comes first because it sets every joint; called later, it would undo the four joints
    // set to back below.
    start_holding({.engagedistance = 45, .dismemberthreshold = 1000});
    for (const player& who : fighters()) {
        for (const int joint : {joint_r_pecs, joint_l_pecs, joint_r_elbow, joint_l_elbow}) {
            joint_set_state(who.slot, joint, motor_state::back);
        }
        player_set_grip(who.slot, body_l_hand, grip_state::gripping);
        player_set_grip(who.slot, body_r_hand, grip_state::gripping);
    }
    for (int drop = 0; drop < max_blood_drops; ++drop) {
        // The drops form a slanting line, rising half as fast as it runs along x: drop 100 starts
        // at (1, 0, 0.6).
        spawn_contact_drop(0, {drop * 0.01, 0, 0.1 + drop * 0.005});
    }
}

void simulate(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        simulate_frame();
    }
}

// The frames are measured with everything that listens to them; only the start needs a window.
void start_without_window(void (*start)()) {
    // The order matters: listeners are cleared so that none hears the start, and wired again
    // before the first frame is simulated.
    on_match = {};
    start();
    wire_match();
    world_unfreeze();
}

void measure(benchmark::State& state, const char* figure, void (*start)()) {
    init_simulation();
    std::vector<double> ratios;
    for ([[maybe_unused]] auto match : state) {
        start_without_window(start);
        simulate(settling_frames);

        // The engine's clock is cleared only after settling, so that it and the elapsed time cover
        // the same 100 frames.
        time_in_engine = {};
        const long allocations_before = allocation_count();
        const steady_clock::time_point begin = steady_clock::now();
        simulate(measured_frames);
        const seconds elapsed = steady_clock::now() - begin;
        const auto allocations = static_cast<double>(allocation_count() - allocations_before);

        // The benchmark shows the time of one frame, while the ratio below uses the whole stretch.
        // The elapsed time includes the engine's own: 50 ms in all with 40 ms in the engine gives
        // 1.25.
        state.SetIterationTime(elapsed.count() / measured_frames);
        ratios.push_back(elapsed / time_in_engine);
        // This keeps the worst match and not the middle one, so a single match that allocates is
        // enough to show: 50 allocations in 100 frames count as 0.5.
        most_allocations_per_frame = std::max(most_allocations_per_frame, allocations / measured_frames);
    }
    report_figure(figure, median(ratios));
    report_figure("sim_allocations", most_allocations_per_frame);
    // The listeners outlive the run unless they are cleared, and they go before the world is
    // destroyed.
    on_match = {};
    destroy_world();
}

void sim_quiet(benchmark::State& state) {
    measure(state, "sim_quiet", start_quiet);
}

void sim_clinch(benchmark::State& state) {
    measure(state, "sim_clinch", start_clinch);
}

// Each iteration is a whole match, so the median is taken over 15 ratios and is the eighth
// smallest.
BENCHMARK(sim_quiet)->Iterations(matches)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(sim_clinch)->Iterations(matches)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zv::bench
