/*
 * Runs the program's frames one after another until app_running is cleared or the window cannot be
 * rebuilt. Each pass handles events, steps the game, draws the GUI over it and swaps the buffers.
 * A requested video reset waits for the end of the pass, so the window is not replaced in the
 * middle of a frame.
 */
#include "main/run_loop.h"

#include "app/input/keyboard.h"
#include "app/lifetime.h"
#include "app/window/video.h"
#include "base/format.h"
#include "base/options.h"
#include "game/state/world_state.h"
#include "gui/gui_root.h"
#include "main/event_dispatch.h"
#include "main/media.h"
#include "platform/clock.h"
#include "render/frame.h"
#include "scene/export/povray.h"
#include "scene/export/screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace zv {

namespace {

constexpr int longest_frame_ms = 200;
constexpr int frames_per_caption = 100;
constexpr double ms_per_second = 1000;

void update_frame_time() {
    static std::int64_t last_frame = 0;
    const std::int64_t now = ticks_ms();
    // An unpaced frame can take less than a tick of the clock.
    const std::int64_t delta = now - std::exchange(last_frame, now);
    // A stall of 3000 ms counts as 200, so the game slows down instead of leaping ahead, and a
    // delta of 0 counts as 1. The first call measures from zero and is held by the same limits.
    world.frame_delta = static_cast<int>(std::clamp<std::int64_t>(delta, 1, longest_frame_ms));
}

void update_fps_title() {
    static std::int64_t last_update = ticks_ms();
    static int frames = 0;
    if (++frames < frames_per_caption) {
        return;
    }
    const std::int64_t now = ticks_ms();
    const auto elapsed =
        static_cast<double>(std::max<std::int64_t>(now - std::exchange(last_update, now), 1));
    // With 100 frames in 1600 ms this is 100 * 1000 / 1600 = 62.5; the exchange also restarts the
    // count.
    const double fps = std::exchange(frames, 0) * ms_per_second / elapsed;
    SDL_WM_SetCaption(tmp_sprintf("ZORVADIN %s fps:%.0f", version_text, fps), nullptr);
}

void display_frame(const main_callbacks& callbacks) {
    render_frame(callbacks);
    gui_root->logicAndDraw();
    // Taken before the swap, while the finished frame, GUI included, is still in the back buffer.
    if (take_screenshot_request()) {
        take_screenshot();
    }
    SDL_GL_SwapBuffers();
    pov_record_frame();
    update_fps_title();
}

} // namespace

void render_frame(const main_callbacks& callbacks) {
    begin_frame();
    update_frame_time();
    callbacks.frame_step();
    if (option_value(opt::framerate) == slow_frame_rate) {
        // The flag tells the second step from the first; both use the same frame_delta.
        frame_repeat = true;
        callbacks.frame_step();
        frame_repeat = false;
    }
    end_frame();
}

bool app_run_loop(const main_callbacks& callbacks) {
    callbacks.init();
    while (app_running) {
        poll_events(callbacks);
        display_frame(callbacks);
        if (video_reset_requested() && !reset_video()) {
            return false;
        }
    }
    return true;
}

} // namespace zv
