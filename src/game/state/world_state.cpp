/*
 * Splits the player slots into fighters and ghosts, finds the own player among the bouts and
 * computes deadlines in frame ticks.
 */
#include "game/state/world_state.h"

#include "base/checks.h"
#include "game/bouts/bout_list.h"

#include <algorithm>

namespace zv {

std::span<player> fighters() {
    return std::span(players).first(player_count / 2);
}

std::span<player> ghosts() {
    return std::span(players).subspan(player_count / 2, player_count / 2);
}

int find_own_player() {
    // Bouts beyond the number of fighters are not searched.
    for (int slot = 0; slot < std::min(world.num_players, game.num_bouts); ++slot) {
        if (bout_list[slot].id == game.own_client_id) {
            return slot;
        }
    }
    return no_player;
}

bool find_own_slot() {
    game.own_slot = bouts_complete() ? find_own_player() : no_player;
    return game.own_slot != no_player;
}

int tick_after(int seconds) {
    // The sum is formed in double, because 3,000,000 seconds in milliseconds would already
    // overflow an int.
    return saturate_to_int(game.frame_tick + static_cast<double>(seconds) * ms_per_second);
}

void set_gameover_deadline() {
    constexpr int idle_seconds = 5;
    world.gameover_deadline = tick_after(idle_seconds);
}

} // namespace zv
