/*
 * Connects the events of a match to the camera, the sound, the marks it leaves, the scripts and
 * the network. A new match first drops the old sound log and applies its own looks, then sets the
 * camera and alerts the player; a reset clears trails and readouts.
 */
#include "main/wiring/wiring.h"

#include "app/flow/game_flow.h"
#include "app/flow/match_end.h"
#include "app/flow/replay_browser.h"
#include "app/sound/match_sounds.h"
#include "app/sound/sound.h"
#include "app/window/desktop.h"
#include "game/events.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "platform/freed_memory.h"
#include "render/fixed/blood_sprites.h"
#include "render/shaded/floor_stains.h"
#include "scene/camera/camera.h"
#include "scene/hud/banner.h"
#include "scene/looks/player_looks.h"
#include "scene/looks/trails.h"
#include "scene/world/bruises.h"
#include "scene/world/readouts.h"
#include "script/script_engine.h"

namespace zv {

namespace {

customs_source looks_for(match_kind kind) {
    if (kind == match_kind::local) {
        return customs_source::folders;
    }
    // A kind that is neither local nor network takes its looks from the replay.
    return kind == match_kind::network ? customs_source::server : customs_source::replay;
}

void present_new_match(match_kind kind) {
    clear_sound_log();
    set_message_until(0);
    apply_pending_customs(looks_for(kind));
    // A replay leaves the camera where it is, and so does a starting lesson. Otherwise slot 1 gets
    // the negated default yaw and any other slot the default itself.
    if (kind != match_kind::replay && !lesson_match_starting()) {
        camera_reset_default(game.own_slot == 1 ? -default_camera_yaw : default_camera_yaw);
    }
    show_fight_name();
    // A fight waits for the player, unless this is only a replay.
    if (kind != match_kind::replay) {
        turn_alert();
    }
    // What the last match held is freed by now.
    return_freed_memory();
}

void clear_traces_of_match() {
    trails_reset();
    clear_match_readouts();
}

// The scripts hear of the turn's end last, when the sound cues have been played and the turn alert
// is cleared.
void announce_turn_end() {
    play_player_sound_cues();
    clear_turn_alert();
    ScriptEngine::fireEnterFreeze();
}

} // namespace

void wire_match() {
    // This assigns the whole record, so an entry left out here falls back to its default, and the
    // entries must keep the order in which the fields are declared. The looks that arrive through
    // looks_arrived are applied as replay looks, without asking for the kind of match.
    on_match = {
        .match_started = present_new_match,
        .looks_arrived = [] { apply_pending_customs(customs_source::replay); },
        .replay_announced = clear_floor_stains,
        .match_reset = clear_traces_of_match,
        .frame_entered = ScriptEngine::fireEnterFrame,
        .frame_prepared = sound_step,
        .fighters_moved = trails_update,
        .snapshot_shown = replay_sounds,
        .part_hit = bruise_part,
        .blood_landed = [](dvec3 position, dvec3 velocity, float size,
                           vec3 color) { try_stain_floor(position, velocity, size, color); },
        .turn_ended = announce_turn_end,
        .replay_step_ended = [] { toggle_pause(0); },
        .match_ended = [](match_result_code code) { ScriptEngine::fireEndGame(static_cast<int>(code)); },
        .result_reached = on_match_end,
        .rewind_due = rewind_game,
        .next_replay_due = play_next_replay,
        .server_connected = net_is_connected,
        .own_player_seated = [] { net_send_line("READY"); },
        .turn_commit_due = [] { hit_button_step(0); },
    };
}

} // namespace zv
