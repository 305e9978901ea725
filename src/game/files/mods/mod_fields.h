// The keywords of each block of a mod. The parser and the exporter both work from these lists.
#pragma once

#include "game/files/mods/mod_values.h"
#include "game/state/mod_world.h"

#include <string_view>
#include <vector>

namespace zv {

// When the exporter writes a field.
enum class field_use {
    always,
    alias,   // never: another keyword covers it
    surface, // only when objects have their own friction and bounce
};

// A keyword and the field of one record that it sets.
struct mod_field {
    std::string_view keyword;
    mod_value value;
    field_use use = field_use::always;
};

// The fields of a record, in the order in which they are exported.
std::vector<mod_field> mod_fields(body_template& body);
std::vector<mod_field> mod_fields(joint_template& joint);
std::vector<mod_field> mod_fields(env_obj& object);
std::vector<mod_field> mod_fields(env_joint& joint);

// The colour of a body, a joint or a block whose colour has no effect.
mod_field mod_color_field(vec3& color);

// The colour of a `world` block, and the friction of the floor.
mod_field mod_world_color_field(mod_world& description);
mod_field mod_friction_field(mod_world& description);

} // namespace zv
