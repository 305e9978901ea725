// A frame of the shader path as a multiple of the same frame on the fixed path.
#include "bench/figures.h"
#include "bench/frame_time.h"
#include "game/events.h"
#include "game/physics/blood.h"
#include "render/fixed/blood_sprites.h"
#include "render/shaded/renderer.h"
#include "render/world_look.h"
#include "scene/looks/player_looks.h"
#include "scene/staged_match.h"

#include <benchmark/benchmark.h>

namespace zv::bench {

namespace {

constexpr int settling_frames = 5;
constexpr int measured_frames = 20;

constexpr std::array effects{opt::reflection, opt::softshadow,  opt::ambientocclusion, opt::bumpmapping,
                             opt::fluid,      opt::bloodstains, opt::depthoffield,     opt::raytracing};

// Every drop of the pool lies in one puddle, and stains the floor again in each frame.
constexpr int puddle_side = 16;

template <class Visitor>
void for_each_resting_drop(Visitor visit) {
    // The 256 places form a grid of 16 by 16, filled along x first: drop 17 has remainder 1 and
    // quotient 1, and so lies at (1.55, 0.05, 0.1).
    for (int drop = 0; drop < puddle_side * puddle_side; ++drop) {
        visit(dvec3{1.5 + 0.05 * (drop % puddle_side), 0.05 * (drop / puddle_side), 0.1});
    }
}

void draw_on_path(test::staged_match& match, bool shaded) {
    set_option(opt::shaders, shaded);
    shaders_active = shaded;
    // Both paths get the same stains before they draw, so the ratio compares equal scenes.
    for_each_resting_drop([](dvec3 place) { try_stain_floor(place, {}, 0.02f, {0.7f, 0, 0}); });
    match.draw();
}

bool start_shader_path(test::staged_match& match, bool with_effects) {
    load_all_customs();
    for_each_resting_drop([](dvec3 place) { spawn_bleed_drop(0, place, {}, 1); });
    for (const opt effect : effects) {
        set_option(effect, with_effects);
    }
    set_option(opt::shaders, 1);
    init_renderer();
    // The flag is read only after init_renderer has run; if it is unset, the caller has no shader
    // path to measure.
    if (!shaders_active) {
        return false;
    }
    if (with_effects) {
        load_world_shader("data/shader/golden_hour.inc");
    }
    // Alternating the paths settles both, and also the switch between them that every measured
    // round makes.
    for (int frame = 0; frame < settling_frames; ++frame) {
        draw_on_path(match, false);
        draw_on_path(match, true);
    }
    // The settling frames are drawn without a swap, so the last picture is shown here and not
    // within the first measured time.
    match.window().swap();
    return true;
}

void draw_shaded(benchmark::State& state, const std::string& figure, bool with_effects) {
    on_match = {};
    test::staged_match match(960, 540);
    if (!start_shader_path(match, with_effects)) {
        // After this call the loop below runs no rounds, so the ratios stay empty, but the cleanup
        // at the end is still reached.
        state.SkipWithError("the shader path does not start");
    }
    std::vector<double> ratios;
    ratios.reserve(measured_frames);

    long allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const double fixed = seconds_to_show(match.window(), [&] { draw_on_path(match, false); });
        const long before = new_count();
        const double shaded = seconds_to_show(match.window(), [&] { draw_on_path(match, true); });
        // Only the shaded frame lies between the two readings; the sum covers all rounds and is
        // not divided by them.
        allocations += new_count() - before;
        ratios.push_back(shaded / fixed);
        state.SetIterationTime(shaded);
    }
    // The median reads an element of its samples and so needs at least one. A skipped run reports
    // no figure at all, not a zero.
    if (!ratios.empty()) {
        report_figure(figure, median(ratios));
        report_figure(figure + "_allocations", static_cast<double>(allocations));
    }
    // Options are shared by the whole process, so they return to their defaults before another
    // benchmark runs.
    option_table = default_options;
    init_world_shader();
}

// The arguments after the case name are passed on after the state: the figure's name, then whether
// the effects are on.
BENCHMARK_CAPTURE(draw_shaded, plain, "draw_shaded_plain", false)
    ->Iterations(measured_frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_shaded, everything, "draw_shaded_everything", true)
    ->Iterations(measured_frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv::bench
