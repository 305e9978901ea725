#pragma once

#include "game/state/mod_world.h"

#include <string_view>

namespace zv {

// The block that a mod's lines apply to.
enum class mod_context {
    none,
    body,
    joint,
    world,
    env_obj,
    env_obj_joint,
    gamerule,
    tint, // blood, hold, relax and the like: their colour is accepted but has no effect
};

// A world as far as it has been read. A new record is the built-in world.
struct mod_parser {
    mod_world parsed_mod_world;
    mod_context context = mod_context::none;
    int player = 0;
    int index = 0; // of the body, joint, object or object joint
};

// Reads one line into the parser, or into pending_rules; a bad one is reported and skipped.
void parse_mod_line(mod_parser& parser, std::string_view text);

} // namespace zv
