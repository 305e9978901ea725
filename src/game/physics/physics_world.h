// Building and tearing down everything that a match is simulated in.
#pragma once

#include "game/state/mod_world.h"

namespace zv {

// Replaces the world by one made from this description, for world.num_players fighters, and makes the
// description active_mod_world. The player records start afresh, but for their names.
void create_world(const mod_world& description);

void destroy_world();

} // namespace zv
