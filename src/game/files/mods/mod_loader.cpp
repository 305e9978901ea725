/*
 * Feeds mod files line by line to one shared parser, then settles what was read into a finished
 * world. Loading a main mod resets the tables and pending rules first; a player's own mod is read
 * on top of what is there, so it has to come later. Checks that need whole blocks wait for
 * `build_mod_world`, which repairs or drops records in the parser's own tables and returns a
 * reference to them.
 */
#include "game/files/mod_file.h"

#include "base/checks.h"
#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "game/customs/customs_file.h"
#include "game/files/mods/mod_parser.h"
#include "game/physics/geoms.h"
#include "game/rules/mod_rules.h"

#include <algorithm>
#include <cstdio>

namespace zv {
namespace {

mod_parser& parser() {
    // Made on first use and then kept, so the parser's `context` carries over from one line to the
    // next.
    static mod_parser state;
    return state;
}

// A missing `path` counts as a file that cannot be read. Bad lines in a readable file do not make
// the result false.
bool parse_mod_lines(const std::optional<std::string>& path) {
    const auto lines = path ? read_lines(*path) : std::nullopt;
    if (lines) {
        std::ranges::for_each(*lines, parse_mod_cmd);
    }
    return lines.has_value();
}

// Which sides count depends on the shape, and that may come later in the block. So these checks
// wait until all has been read.
void restore_unsound_bodies(fighter_template& fighter) {
    for (int index = 0; index < body_count; ++index) {
        body_template& body = fighter.bodies[index];
        if (!is_sound_shape({body.shape, to_dvec3(body.sides)})) {
            print_error("body %s lacks a side of its shape\n", body.name);
            // Shape and sides go back together, since sides are sound only for the shape they
            // belong to.
            body.shape = default_fighter().bodies[index].shape;
            body.sides = default_fighter().bodies[index].sides;
        }
    }
}

void drop_unsound_objects(mod_world& description) {
    for (int index = 0; index < max_env_objects; ++index) {
        env_obj& object = description.objects[index];
        if (object.defined && !is_sound_shape({object.shape, object.sides})) {
            print_error("env_obj %i lacks a side of its shape\n", index + 1);
            object = {};
        }
    }
    for (int index = 0; index < max_env_joints; ++index) {
        env_joint& joint = description.object_joints[index];
        // Runs after the objects were checked: if object 3 was just dropped, a joint between
        // objects 2 and 3 goes too.
        const bool has_objects =
            description.objects[joint.object_a].defined && description.objects[joint.object_b].defined;
        if (joint.defined && !(has_objects && is_direction(to_dvec3(joint.axis)))) {
            print_error("env_obj_joint %i lacks an object or an axis\n", index + 1);
            joint = {};
        }
    }
}

} // namespace

bool load_mod_file(std::string_view name) {
    reset_mod_tables();
    // Set before the file is opened, so a failed load leaves no rules of the previous mod behind.
    pending_rules = game_rules{.mod = name};
    pending_rule_marks.reset();
    if (!parse_mod_lines(path_inside(mod_folder, name))) {
        print_error("Unable to open mod data/mod/%.*s\n", ZV_VIEW_ARGS(name));
        return false;
    }
    return true;
}

bool load_rpg_mod_file(int player, std::string_view name) {
    parser().player = player;
    // Without this, the first lines could land in a block that the file before left open.
    parser().context = mod_context::none;
    // If the tables stayed shared, `build_mod_world` would copy fighter 0 over fighter 1 and lose
    // what is read here for player 1.
    parser().parsed_mod_world.shared_tables = false;
    const std::optional<std::string> folder = custom_folder(name);
    if (!folder || !parse_mod_lines(*folder + "/rpg.zvm")) {
        std::printf("Unable to open mod custom/%.*s/rpg.zvm\n", ZV_VIEW_ARGS(name));
        return false;
    }
    return true;
}

void reset_mod_tables() {
    parser() = {};
}

void parse_mod_cmd(std::string_view line) {
    parse_mod_line(parser(), line);
}

const mod_world& build_mod_world() {
    mod_world& description = parser().parsed_mod_world;
    std::ranges::for_each(description.fighters, restore_unsound_bodies);
    drop_unsound_objects(description);
    if (description.shared_tables) {
        description.fighters[1] = description.fighters[0];
    }
    return description;
}

} // namespace zv
