// One frame's update of ten flames, as a multiple of ODE's step for two fighters standing still; and the
// drawing of the worst of them, as a multiple of the fighters' shapes drawn bare.
#include "bench/bare_shapes.h"
#include "bench/engine_time.h"
#include "bench/figures.h"
#include "bench/frame_time.h"
#include "game/customs/flame_params.h"
#include "game/fighter/joint_control.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/physics/physics_world.h"
#include "game/state/world_state.h"
#include "scene/looks/flames.h"
#include "scene/staged_match.h"
#include "support/default_flame.h"

#include <benchmark/benchmark.h>

namespace zv::bench {
namespace {

constexpr int settling_frames = 110; // longer than a particle can live
constexpr int measured_frames = 300;

// As many particles as possible, with every force at work and none killed early.
flame_settings worst_flame() {
    flame_settings flame;
    for (int slider = 0; slider < flame_param_count; ++slider) {
        flame_set_param(flame, slider, flame_param_table()[slider].max);
    }
    using enum flame_slider;
    for (const flame_slider slider : {age_start, sink, sink_body_radius}) {
        flame_set_param(flame, static_cast<int>(slider), 0);
    }
    flame_set_param(flame, static_cast<int>(damping), 99); // at 100 it is skipped
    return flame;
}

void set_fighters_alight(const flame_settings& flame) {
    init_simulation();
    start_match(match_kind::local, {});
    flames_init();
    for (player& who : fighters()) {
        player_set_all_joints(who.slot, motor_state::hold);
        who.customs.flames.fill(flame);
    }
    world_unfreeze();
    for (int frame = 0; frame < settling_frames; ++frame) {
        simulate_frame();
        flames_update();
    }
}

void measure(benchmark::State& state, const std::string& figure, const flame_settings& flame) {
    set_fighters_alight(flame);
    std::vector<double> ratios;
    long allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        time_in_engine = {};
        simulate_frame();

        const long allocations_before = allocation_count();
        const steady_clock::time_point begin = steady_clock::now();
        flames_update();
        const seconds elapsed = steady_clock::now() - begin;
        allocations += allocation_count() - allocations_before;

        state.SetIterationTime(elapsed.count());
        ratios.push_back(elapsed / time_in_engine);
    }
    report_figure(figure, median(ratios));
    report_figure(figure + "_allocations", static_cast<double>(allocations) / measured_frames);
    flames_free();
    destroy_world();
}

void flames_default(benchmark::State& state) {
    measure(state, "flames_default", test::default_flame());
}

void flames_worst(benchmark::State& state) {
    measure(state, "flames_worst", worst_flame());
}

// A frame of the game view with the worst flames, less the same frame without them.
void flames_worst_drawn(benchmark::State& state) {
    test::staged_match match(960, 540);
    set_option(opt::particles, 1);
    for (player& who : fighters()) {
        player_set_all_joints(who.slot, motor_state::hold);
        who.customs.flames.fill(worst_flame());
        flames_load_texture(who.slot);
    }
    world_unfreeze();
    for (int frame = 0; frame < settling_frames; ++frame) {
        simulate_frame();
        flames_update();
    }
    world.game_paused = true;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto frame : state) {
        const double bare = seconds_to_show(match.window(), draw_bare_shapes);
        set_option(opt::particles, 0);
        const double unlit = seconds_to_show(match.window(), [&] { match.draw(); });
        set_option(opt::particles, 1);
        const double alight = seconds_to_show(match.window(), [&] { match.draw(); });
        state.SetIterationTime(std::max(alight - unlit, 0.0));
        ratios.push_back((alight - unlit) / bare);
    }
    report_figure("flames_worst_drawn", median(ratios));
}

BENCHMARK(flames_default)->Iterations(measured_frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(flames_worst)->Iterations(measured_frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(flames_worst_drawn)->Iterations(measured_frames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv::bench
