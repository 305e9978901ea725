// How a match ends.
#pragma once

#include "game/state/world_state.h"

namespace zv {

// Ends the match at the present frame.
void set_match_result(match_result_code code, player_slots winners, player_slots losers);

// Ends the match when a fighter is disqualified or the time is up; true when it did.
bool check_match_end();

// Applies the server's disqualifications and its result once their frames have come; true when the
// match ended.
bool mp_apply_result();

// Whether the server has decided the match, which has yet to end on it.
bool server_result_waits();

} // namespace zv
