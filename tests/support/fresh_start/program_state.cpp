/*
 * Brings the program's global records back to their starting values by calling the resets that the
 * layers offer, one after another. The listeners are emptied last, so they are still connected
 * while the other resets run.
 */
#include "support/fresh_start/program_state.h"

#include "app/config/setup_values.h"
#include "app/console/display_commands.h"
#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/flow/shop_scene.h"
#include "app/input/keyboard.h"
#include "app/screens/screen_state.h"
#include "app/sound/sound.h"
#include "app/window/video.h"
#include "base/account.h"
#include "base/events.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/spectators.h"
#include "game/customs/pending_customs.h"
#include "game/events.h"
#include "game/match/match_setup.h"
#include "game/rules/mod_rules.h"
#include "net/account/login.h"
#include "net/downloads/downloads.h"
#include "net/events.h"
#include "render/events.h"
#include "render/textures/texture_slots.h"
#include "render/world_look.h"
#include "scene/camera/camera.h"
#include "scene/events.h"
#include "script/script_engine.h"

namespace zv::test {

namespace {

// What the layers tell the ones above, which only the program fills in.
void forget_listeners() {
    // Assigning {} disconnects whatever an earlier test has hooked up. A test that needs a
    // listener connects it again itself, as the script tests do with on_script and on_match.
    on_log = {};
    on_match = {};
    on_render = {};
    on_net = {};
    on_scene = {};
    on_script = {};
    on_gui = {};
}

} // namespace

void reset_program_state() {
    forget_downloads();
    // Leaves no engine at all; a fixture that needs one makes it. Resetting an empty pointer does
    // nothing, so it does not matter whether the last test had an engine.
    script_engine.reset();
    reset_options();
    chat_start_fresh();
    forget_match();
    clear_bout_list();
    clear_spectator_lists();
    rules_start_fresh();
    customs_reset_all();
    init_world_shader();
    forget_loaded_world_shader();
    script_textures.clear();
    camera_start_fresh();
    clear_logged_in();
    forget_account();
    forget_video_requests();
    // Called for its effect; nothing is done with a result.
    take_setup_changes();
    sound_start_fresh();
    forget_held_keys();
    return_to_game_view();
    set_text_focus(false);
    set_message_until(0);
    forget_zorvshop_visits();
    forget_listeners();
}

} // namespace zv::test
