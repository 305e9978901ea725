/*
 * Finds the command for a pressed key in a table whose rows hold a modifier, a key, an action and
 * an optional condition. The first row that matches decides, even when its condition refuses. The
 * actions take no arguments, so those that need a value, such as a screen or a frame count, are
 * templates that fix it at compile time.
 */
#include "app/input/key_map.h"

#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/flow/replay_browser.h"
#include "app/input/joint_input.h"
#include "app/screens/screen_state.h"
#include "game/customs/equipment.h"
#include "game/match/ghosts.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "scene/camera/controls.h"
#include "scene/camera/recorder.h"

namespace zv {

namespace {

// Rows of ghost_mode_table.
constexpr int plain_ghost = 0;
constexpr int long_ghost = 1;
constexpr int turn_ghost = 2;

constexpr int whole_turn = 0;
constexpr int one_frame = 1;

// What space does depends on the match, tested in this order: a replay gives way to a new game or
// a ready message, a finished match is rewound, and a waiting match plays its turn. While frames
// run, the key only tells the server that the player is ready, and only if no own turn has been
// sent.
template <int Frames>
void press_space() {
    if (is_replaying()) {
        // rewind_and_block_space below sets this block, so that a second press right after the end
        // of a match does not skip its replay.
        if (!space_key_blocked()) {
            ready_or_new_game();
        }
    } else if (world.game_over) {
        rewind_and_block_space();
    } else if (!is_simulating()) {
        hit_button_step(Frames);
    } else if (const player* own = get_player(game.own_slot);
               in_network_game() && (!own || !own->turn_sent)) {
        net_send_ready();
    }
}

template <screen_state State>
void open() {
    enter_screen_state(State);
}

void start_command() {
    enter_screen_state(screen_state::chat_bar);
    on_gui.set_chat_input_text("/");
}

void toggle_flame_editor() {
    on_gui.toggle_display(display_id::flame_editor);
}

void pause_or_resume() {
    toggle_pause(0);
}

void step_one_frame() {
    // A replay is resumed for one frame and then stops again; a live match plays a turn of one
    // frame instead.
    if (is_replaying()) {
        toggle_pause(one_frame);
    } else {
        hit_button_step(one_frame);
    }
}

template <int Row>
void choose_ghost() {
    ghost_set_mode(Row);
}

bool offline() {
    return !in_network_game();
}

bool single_player() {
    return !is_multiplayer();
}

// In the free cameras E is a movement key.
bool may_edit() {
    return offline() && !camera_is_free();
}

bool owns_long_ghost() {
    return equipment_get().long_ghost != 0;
}

bool owns_turn_ghost() {
    return equipment_get().turn_ghost != 0;
}

bool may_show_ghosts() {
    const player* own = get_player(game.own_slot);
    // In multiplayer a user without a fighter may show ghosts freely. One who has a fighter must
    // have it selected and not be ready yet.
    return !is_replaying() && (single_player() || !own || (own->slot == game.selected_player && !own->ready));
}

constexpr int plain = KMOD_NONE;
constexpr int shift = KMOD_SHIFT;
constexpr int ctrl = KMOD_CTRL;

struct key_binding {
    int modifier;
    char key;
    void (*run)();
    // Null means that the key works at any time.
    bool (*allowed)() = nullptr;
};

// The first row of a key whose modifier is held counts, so the plain row of a key comes last.
constexpr key_binding key_map[] = {
    {shift, ' ', press_space<one_frame>},
    {plain, ' ', press_space<whole_turn>},
    {shift, 'p', step_one_frame},
    {plain, 'p', pause_or_resume},
    {ctrl, 'n', start_free_play, offline},
    {plain, 'e', enter_edit_mode, may_edit},
    {plain, 'r', rewind_and_clear_stains, single_player},
    {ctrl, ']', play_next_replay, single_player},
    {ctrl, '}', play_next_replay, single_player},
    {ctrl, '[', play_previous_replay, single_player},
    {ctrl, '{', play_previous_replay, single_player},

    {plain, 'f', open<screen_state::save_replay>},
    {plain, 't', open<screen_state::chat_bar>},
    {plain, '/', start_command},
    {ctrl, 'm', open<screen_state::mods>},
    {ctrl, 'h', open<screen_state::shaders>},
    {ctrl, 'g', open<screen_state::game_rules>},
    {ctrl, 'l', toggle_flame_editor},

    {plain, 'g', choose_ghost<plain_ghost>},
    {plain, 'h', choose_ghost<long_ghost>, owns_long_ghost},
    {plain, 'j', choose_ghost<turn_ghost>, owns_turn_ghost},
    {plain, 'b', ghost_toggle_all, may_show_ghosts},

    {plain, 'z', flip_selected_joint},
    {plain, 'x', hold_or_relax_selected_joint},
    {plain, 'c', hold_or_relax_all_joints},
    {plain, 'l', toggle_selected_wrist_grip},

    {plain, '1', camera_select_default},
    {shift, '2', camera_select_orbital},
    {plain, '2', camera_select_free},
    {plain, '3', camera_select_zorv},
    {plain, '4', camera_select_uke},
    {plain, '5', recorder_toggle_playback},
    {plain, 'i', recorder_arm},
    {shift, 'k', recorder_clear},
    {plain, 'k', recorder_save_keyframe},
};

// Where a layout has no key of its own for a bracket, the typed character counts.
bool matches(const key_binding& binding, const SDL_keysym& key) {
    // A plain row ignores the modifiers: Ctrl+P still pauses, while Shift+P steps one frame
    // because its row comes earlier. The masks for shift and ctrl cover the left and right keys,
    // so any common bit is enough.
    const bool held = binding.modifier == plain || (key.mod & binding.modifier) != 0;
    return held && (key.sym == binding.key || (binding.modifier == ctrl && key.unicode == binding.key));
}

} // namespace

void run_game_key(const SDL_keysym& key) {
    for (const key_binding& binding : key_map) {
        if (matches(binding, key)) {
            // A refused row still ends the search. Key H without the long ghost does nothing, and
            // no later row is tried.
            if (!binding.allowed || binding.allowed()) {
                binding.run();
            }
            return;
        }
    }
}

} // namespace zv
