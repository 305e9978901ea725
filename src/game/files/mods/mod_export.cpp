/*
 * Writes the world and the rules in force as text in the mod grammar. The world comes out as
 * general lines, then a block for each fighter, then the objects and their joints; a block is a
 * header line followed by the lines of its `mod_fields` list. General settings that equal the
 * built-in ones are left out, while fighters are written without such a comparison. The text is
 * built whole in memory before it goes to the file.
 */
#include "game/files/mod_file.h"

#include "base/files.h"
#include "base/format.h"
#include "game/files/mods/mod_fields.h"
#include "game/rules/rule_table.h"
#include "game/state/world_state.h"

#include <cerrno>
#include <cstring>

namespace zv {
namespace {

// One line, indented by three blanks for each block that it is in.
std::string line(int depth, std::string_view keyword, std::string_view parameter = "") {
    // `%*s` pads an empty string to 3 * depth blanks, so depth 2 gives six. The blank after the
    // keyword appears only when a parameter follows.
    return string_printf("%*s%.*s%s%.*s\r\n", 3 * depth, "", ZV_VIEW_ARGS(keyword),
                         parameter.empty() ? "" : " ", ZV_VIEW_ARGS(parameter));
}

std::string field_lines(int depth, const std::vector<mod_field>& fields, bool own_surfaces = false) {
    std::string text;
    for (const mod_field& field : fields) {
        const bool is_surface = field.use == field_use::surface;
        // `own_surfaces` is false unless the caller passes it, so surface fields come out just for
        // objects, one level deeper than their other fields.
        const bool wanted = field.use == field_use::always || (is_surface && own_surfaces);
        // A value that has no text is skipped together with its keyword.
        if (const std::optional<std::string> parameter = mod_value_text(field.value); wanted && parameter) {
            text += line(is_surface ? depth + 1 : depth, field.keyword, *parameter);
        }
    }
    return text;
}

// Only what differs from the built-in world.
std::string general_lines(mod_world& description) {
    const mod_world built_in;
    std::string text;
    if (description.world_friction != built_in.world_friction) {
        text += field_lines(0, {mod_friction_field(description)});
    }
    if (description.version != built_in.version) {
        text += line(0, "version", std::to_string(description.version));
    }
    if (!description.message.empty()) {
        text += line(0, "message", description.message);
    }
    if (description.colors != built_in.colors) {
        text += line(0, "world") + field_lines(1, {mod_world_color_field(description)});
    }
    return text;
}

std::string fighter_lines(int slot, fighter_template& fighter) {
    std::string text = line(0, "player", std::to_string(slot));
    for (body_template& body : fighter.bodies) {
        text += line(1, "body", body.name) + field_lines(2, mod_fields(body));
    }
    for (joint_template& joint : fighter.joints) {
        text += line(1, "joint", joint.name) + field_lines(2, mod_fields(joint));
    }
    return text;
}

std::string object_lines(mod_world& description) {
    std::string text;
    for (int index = 0; index < max_env_objects; ++index) {
        // Undefined slots are skipped without renumbering, so an object keeps its number and the
        // joints written below still name the right one.
        if (env_obj& object = description.objects[index]; object.defined) {
            text += line(0, "env_obj", std::to_string(index + 1)) +
                    field_lines(1, mod_fields(object), description.own_surfaces);
        }
    }
    for (int index = 0; index < max_env_joints; ++index) {
        if (env_joint& joint = description.object_joints[index]; joint.defined) {
            // The file counts from 1 and the arrays from 0: the joint at index 4 between objects 0
            // and 2 is written with the numbers 5, 1 and 3.
            const std::array numbers{index + 1, joint.object_a + 1, joint.object_b + 1};
            text += line(0, "env_obj_joint", format_int_list(numbers)) + field_lines(1, mod_fields(joint));
        }
    }
    return text;
}

bool write_mod_text(const std::string& path, std::string_view text) {
    if (!write_file_atomically(path, text)) {
        print_error("Unable to open %s %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

bool write_world_file(const std::string& path) {
    // The field lists point into records that can be written to. A copy keeps `active_mod_world`
    // out of their reach and outlives the lists made from it.
    mod_world description = active_mod_world;
    std::string text = general_lines(description);
    for (int slot = 0; slot < world.num_players; ++slot) {
        text += fighter_lines(slot, description.fighters[slot]);
    }
    return write_mod_text(path, text + object_lines(description));
}

bool write_rules_file(const std::string& path) {
    std::string text = line(0, "gamerule");
    for (const game_rule& rule : game_rule_table()) {
        // Read back, "default" would put the defaults over every rule written before it.
        if (rule.id == rule_id::defaults) {
            continue;
        }
        text += line(1, rule.name,
                     rule.format != nullptr ? rules_exact_text(rule, current_rules)
                                            : rules_get_text(rule.name, game.game_type, current_rules));
    }
    return write_mod_text(path, text);
}

} // namespace zv
