/*
 * Advances the program by one frame: it stamps the frame with the clock, runs the periodic
 * services, then steps and draws the match. In a network game the server's lines are read first.
 * Otherwise a screen that runs no game ends the frame early, after drawing its overlay.
 */
#include "app/flow/frame_step.h"

#include "app/screens/screen_state.h"
#include "app/window/desktop.h"
#include "game/match/match_step.h"
#include "game/state/world_state.h"
#include "net/downloads/downloads.h"
#include "net/game_server/client.h"
#include "net/rooms/chat_rooms.h"
#include "platform/clock.h"
#include "render/frame.h"
#include "scene/camera/recorder.h"
#include "scene/hud/hud.h"
#include "scene/looks/player_looks.h"
#include "scene/world/draw_scene.h"

namespace zv {

namespace {

constexpr int turn_alert_period_ms = 3000;
constexpr unsigned steps_per_chat_poll = 5;

unsigned frame_step_count = 0;
int turn_alert_next = 0;

void run_services() {
    if (turn_alert_next < game.frame_tick) {
        repeat_turn_alert();
        turn_alert_next = game.frame_tick + turn_alert_period_ms;
    }
    // The counter is tested before it grows, so the rooms are polled on steps 0, 5, 10 and so on.
    if (frame_step_count++ % steps_per_chat_poll == 0) {
        poll_chat_rooms();
    }
    if (collect_downloads()) {
        reload_all_customs();
        load_own_textures();
    }
}

} // namespace

void frame_step() {
    // Comes first, because run_services times the turn alert against this tick.
    game.frame_tick = static_cast<int>(ticks_ms());
    run_services();
    if (in_network_game()) {
        net_poll();
    } else if (!screen_runs_game()) {
        if (!get_frame_repeat()) {
            draw_screen_overlay();
        }
        return;
    }
    step_match();
    draw_scene();
    recorder_on_frame();
}

} // namespace zv
