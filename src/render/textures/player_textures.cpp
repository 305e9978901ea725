/*
 * Fills the textures that the fighters wear, one slot at a time, in a table shared by the whole
 * program. Each filling function first checks that the slots exist and that its numbers are in
 * range, then reads a file through load_into or has the texture make its own picture. File names
 * are built from the names in default_fighter(), while the layout of a gradient comes from the
 * shapes in active_mod_world.
 */
#include "render/textures/player_textures.h"

#include "base/checks.h"
#include "game/state/mod_world.h"

#include <string>
#include <utility>

namespace zv {

namespace {

// While this is false has_player_textures refuses each player, and with it every function here
// that fills a slot.
bool slots_exist = false;

bool has_body_slot(int player, int body) {
    return has_player_textures(player) && is_index(body, body_count);
}

bool has_joint_slot(int player, int joint) {
    return has_player_textures(player) && is_index(joint, joint_count);
}

std::string body_file(int body) {
    return default_fighter().bodies[body].name;
}

std::string joint_file(int joint) {
    return std::string("j_") + default_fighter().joints[joint].name;
}

std::string bump_file(const std::string& color_file) {
    return color_file + "_bump";
}

// A file that cannot be read leaves the slot as it was when it already holds that file, and empty
// otherwise: so the slot wears that file's picture, or nothing.
bool load_into(texture& slot, std::string_view folder, std::string_view name,
               texture_backing backing = texture_backing::none) {
    // Reading into a fresh texture leaves the slot untouched until the file has proved readable.
    // It also forces the read, as slot.load would return early for a file that it already holds.
    texture fresh;
    if (fresh.load(folder, name, backing)) {
        slot = std::move(fresh);
        return true;
    }
    // texture::load keeps the name as the caller spelled it, before lower-casing, so "A/x" and
    // "a/x" count as different files here.
    if (slot.name() == std::string(folder).append("/").append(name)) {
        return slot.isLoaded();
    }
    slot.release();
    return false;
}

gradient_layout layout_of(int player, int body) {
    const shape_kind shape = active_mod_world.fighters[player].bodies[body].shape;
    if (shape == shape_kind::box) {
        return body == body_r_foot || body == body_l_foot ? gradient_layout::foot_box : gradient_layout::box;
    }
    // Any shape that is neither box nor sphere gets the capsule layout.
    return shape == shape_kind::sphere ? gradient_layout::sphere : gradient_layout::capsule;
}

} // namespace

bool has_player_textures(int player) {
    return slots_exist && is_index_of(player, player_textures);
}

void create_player_textures() {
    // Puts an empty texture in each slot, so a second call drops whatever was loaded.
    player_textures = {};
    slots_exist = true;
}

void destroy_player_textures() {
    player_textures = {};
    slots_exist = false;
}

bool load_body_texture(int player, int body, std::string_view folder) {
    return has_body_slot(player, body) &&
           load_into(player_textures[player].bodies[body], folder, body_file(body));
}

bool load_body_bump_texture(int player, int body, std::string_view folder) {
    return has_body_slot(player, body) &&
           load_into(player_textures[player].body_bumps[body], folder, bump_file(body_file(body)));
}

bool load_joint_texture(int player, int joint, std::string_view folder) {
    return has_joint_slot(player, joint) &&
           load_into(player_textures[player].joints[joint], folder, joint_file(joint));
}

bool load_joint_bump_texture(int player, int joint, std::string_view folder) {
    return has_joint_slot(player, joint) &&
           load_into(player_textures[player].joint_bumps[joint], folder, bump_file(joint_file(joint)));
}

bool load_player_dq_texture(int player, std::string_view folder, std::string_view name) {
    return has_player_textures(player) && load_into(player_textures[player].dq, folder, name);
}

bool load_player_ground_texture(int player, std::string_view folder, std::string_view name) {
    return has_player_textures(player) &&
           load_into(player_textures[player].ground, folder, name, texture_backing::white);
}

// The player's name becomes part of the folder, so the lower-casing and the removal of a clan tag
// in texture_file apply to it too.
bool load_player_icon(int player, std::string_view player_name, std::string_view folder) {
    return has_player_textures(player) &&
           load_into(player_textures[player].icon, std::string(folder).append("/").append(player_name),
                     "icon");
}

bool set_body_gradient(int player, int body, vec3 first, vec3 second) {
    if (!has_body_slot(player, body)) {
        return false;
    }
    // A made picture has no file name, so a later file load into this slot that fails will empty
    // it.
    player_textures[player].bodies[body].makeGradient(first, second, layout_of(player, body));
    return true;
}

bool set_player_split_colors(int player, vec3 first, vec3 second) {
    if (!has_player_textures(player)) {
        return false;
    }
    player_textures[player].split.makeSplit(first, second);
    return true;
}

} // namespace zv
