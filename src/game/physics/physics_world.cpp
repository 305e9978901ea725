/*
 * Builds a match world in a fixed order: the old one goes first, then the description is stored,
 * the engine opened and the players, blood and objects created, and only then are the fighters
 * reset and placed.
 */
#include "game/physics/physics_world.h"

#include "game/fighter/placement.h"
#include "game/fighter/ragdoll.h"
#include "game/physics/blood.h"
#include "game/physics/engine.h"
#include "game/physics/env_objects.h"
#include "game/state/world_state.h"

namespace zv {

void create_world(const mod_world& description) {
    // destroy_world blanks the player records, so the names are copied out first; an empty one
    // becomes its slot's default.
    std::array<name_string, max_players> names;
    for (int slot = 0; slot < max_players; ++slot) {
        names[slot] = players[slot].name.empty() ? default_player_names[slot] : players[slot].name.c_str();
    }
    destroy_world();

    active_mod_world = description;
    open_engine(active_mod_world.world_friction);
    for (int slot = 0; slot < 2 * world.num_players; ++slot) {
        create_player();
        set_player_name(slot, names[slot]);
    }
    blood_create();
    create_env_objects();
    reset_players();
    place_players_engage();
}

void destroy_world() {
    destroy_env_objects();
    close_engine();
    blood_drops = {};
    players.fill({});
    player_count = 0;
}

} // namespace zv
