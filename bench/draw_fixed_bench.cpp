// A whole frame of the fixed path, with HUD and chat, as a multiple of its shapes drawn bare.
#include "base/message_log.h"
#include "bench/bare_shapes.h"
#include "bench/figures.h"
#include "bench/frame_time.h"
#include "game/events.h"
#include "game/fighter/joint_control.h"
#include "render/gl.h"
#include "scene/looks/player_looks.h"
#include "scene/staged_match.h"
#include "scene/text/chat_cache.h"
#include "scene/text/fonts.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

namespace zv::bench {
namespace {

constexpr int settling_frames = 30;
constexpr int measured_frames = 200;

long texture_uploads = 0;

// What a steady frame must not add to.
struct one_time_work {
    // The initializers read the running counters, so declaring an object takes a snapshot, and
    // subtracting two snapshots gives the work done between them.
    long allocations = new_count();
    long uploads = texture_uploads;
    long glyphs = glyphs_rendered();
};

void dress_the_scene(test::staged_match& match) {
    set_option(opt::chatcache, static_cast<int>(chat_cache_mode::framebuffer));
    load_all_customs();
    for (const player& who : fighters()) {
        player_set_all_joints(who.slot, motor_state::hold);
    }
    for (int line = 0; line < default_chat_rows; ++line) {
        chat_echo("<uke> A line of chat about as long as people make them between turns.", msg_type::player);
    }
    // Both drawings are repeated here so that what either does only in its first frames is over
    // before measuring starts.
    for (int frame = 0; frame < settling_frames; ++frame) {
        match.draw();
        draw_bare_shapes();
    }
}

void draw_fixed(benchmark::State& state) {
    on_match = {};
    test::staged_match match(960, 540);
    dress_the_scene(match);
    std::vector<double> ratios;
    ratios.reserve(measured_frames);

    // The explicit zeros replace the counter readings, because this object is a running sum and
    // not a snapshot.
    one_time_work done{0, 0, 0};
    for ([[maybe_unused]] auto frame : state) {
        // The bare shapes are timed anew in each round, next to the frame they are compared with,
        // so a slow spell of the machine tends to touch both. The first snapshot comes after them,
        // which keeps their own work out of the counts.
        const double bare = seconds_to_show(match.window(), draw_bare_shapes);
        const one_time_work before;
        const double whole = seconds_to_show(match.window(), [&] { match.draw(); });
        const one_time_work after;
        done.allocations += after.allocations - before.allocations;
        done.uploads += after.uploads - before.uploads;
        done.glyphs += after.glyphs - before.glyphs;
        // A frame of 6 ms against bare shapes of 2 ms gives 3.
        ratios.push_back(whole / bare);
        state.SetIterationTime(whole);
    }
    report_figure("draw_fixed", median(ratios));
    // The three counts are totals over all measured frames: one upload in every frame would be
    // reported as 200.
    report_figure("draw_fixed_allocations", static_cast<double>(done.allocations));
    report_figure("draw_fixed_texture_uploads", static_cast<double>(done.uploads));
    report_figure("draw_fixed_glyphs_rendered", static_cast<double>(done.glyphs));
}

// With manual time the benchmark reports only what SetIterationTime receives, so the bare drawing
// does not show in it.
BENCHMARK(draw_fixed)->Iterations(measured_frames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv::bench

// Stands between the game and GL's upload, to count it.
extern "C" void glTexImage2D(GLenum target, GLint level, GLint stored_format, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels) {
    // RTLD_NEXT finds the next definition after this one, where a plain call by name would come
    // back here and recurse. The static keeps the lookup to the first call.
    static const auto upload = reinterpret_cast<decltype(&glTexImage2D)>(dlsym(RTLD_NEXT, "glTexImage2D"));
    ++zv::bench::texture_uploads;
    upload(target, level, stored_format, width, height, border, format, type, pixels);
}
