// What the game server has decided about the match.
#pragma once

#include "base/vector.h"
#include "game/bouts/bout_list.h"
#include "game/state/world_state.h"

#include <array>

namespace zv {

// What the server says about one fighter.
struct fighter_result {
    int injury = 0;
    int score = 0;
    int dq_value = 0; // as the server gave it; not 0 disqualifies
    int dq_frame = 0;
    dvec3 dq_pos;
    // As it stood when the result came: the queue moves on before the match has played to its end.
    bout_player bout;
};

struct match_result {
    std::array<fighter_result, max_fighters> fighters;
    int final_frame = 0; // of the turn

    // A WIN or WIN2 line sets both. `pending` is cleared when the match has ended on it.
    bool decided = false;
    bool pending = false;
    int frame = 0; // at which the match ends
    match_result_code code = match_result_code::win;
    player_slots winners = nobody;
    player_slots losers = nobody;
    int extra = 0;
};

inline match_result server_result;

} // namespace zv
