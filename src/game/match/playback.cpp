/*
 * Moves the match between running, paused, replayed and editable by writing the shared world and
 * game state. Pausing and editing both reapply the keyframe of world.match_frame, so that what
 * follows starts from that frame; editing leaves the world frozen, while rewinding resets the
 * match and unfreezes it.
 */
#include "game/match/playback.h"

#include "game/fighter/grips.h"
#include "game/match/ghosts.h"
#include "game/match/match_setup.h"
#include "game/recording/keyframes.h"
#include "game/recording/snapshots.h"
#include "game/state/world_state.h"

namespace zv {

bool toggle_match_pause(int turn_frame) {
    if (is_multiplayer() && !is_replaying()) {
        return false;
    }
    if (is_previewing()) {
        ghost_stop();
    }
    world.game_paused = !world.game_paused;
    // A resume stores the count as it is: 30 stays 30, without the extra one that begin_turn adds.
    world.turn_frame = world.game_paused ? 0 : turn_frame;
    if (world.game_paused) {
        apply_keyframe(world.match_frame);
        ghost_toggle_one();
    }
    return true;
}

bool edit_match_from_here() {
    // Snapshots hold poses only, from which no match can go on.
    if (is_previewing() || world.game_over || snapshot_playback) {
        return false;
    }
    world_freeze();
    world.turn_frame = 0;
    apply_keyframe(world.match_frame);
    refresh_hand_geoms();
    // Only a cursor within the list cuts the recording and switches to live single play.
    if (world.keyframe_cursor < max_keyframes) {
        clear_keyframes_from(world.keyframe_cursor);
        game.game_type = play_mode::single;
        game.replay_mode = replay_state::live;
        for (player& who : fighters()) {
            who.emote.changed = false;
        }
    }
    return true;
}

void rewind_match() {
    game.selected_player = no_player;
    ghost_stop();
    reset_match();
    if (!is_replaying()) {
        game.replay_mode = replay_state::playing;
    }
    world_unfreeze();
}

} // namespace zv
