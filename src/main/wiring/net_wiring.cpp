/*
 * Passes what arrives from the game server on to the game flow, the floor, the sound, the console,
 * the banner and the scripts.
 */
#include "main/wiring/wiring.h"

#include "app/console/console.h"
#include "app/flow/game_flow.h"
#include "app/sound/sound.h"
#include "base/colors.h"
#include "net/events.h"
#include "render/shaded/floor_stains.h"
#include "scene/hud/banner.h"
#include "script/script_engine.h"

namespace zv {

namespace {

constexpr banner_style server_banner{.color = color_text, .seconds = 10};

} // namespace

void wire_net() {
    // Server lines run in the console's restricted mode; another mode here would give the server
    // whatever that mode allows. Announcements are dropped without a script engine, as during
    // shutdown.
    on_net = {
        .server_connected = reset_for_network_game,
        .match_announced = clear_floor_stains,
        .player_ready = play_selection_sound,
        .command_received = [](std::string_view line) { console_exec(line, console_mode::restricted); },
        .banner_received = [](std::string_view text) { hud_show_banner({text}, server_banner); },
        .announcement_received =
            [](int kind, std::string_view text) {
                if (script_engine) {
                    script_engine->announce(kind, text);
                }
            },
    };
}

} // namespace zv
