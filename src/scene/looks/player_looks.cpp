/*
 * Turns each fighter's customs record into textures, a badge, trails and flames. The record is
 * read from the fighter's own item file or taken from the pending records, and both ways end in
 * dress, which puts on whatever the record then holds. A later reload reads the files again,
 * dresses from the records in memory, or in multiplayer renews just what is needed. It chooses by
 * a flag that apply_pending_customs sets when a match starts.
 */
#include "scene/looks/player_looks.h"

#include "base/account.h"
#include "base/checks.h"
#include "base/colors.h"
#include "base/files.h"
#include "base/format.h"
#include "game/customs/customs_file.h"
#include "game/customs/pending_customs.h"
#include "game/state/world_state.h"
#include "render/textures/named_textures.h"
#include "render/textures/player_textures.h"
#include "render/textures/texture.h"
#include "scene/looks/flames.h"
#include "scene/looks/trails.h"

namespace zv {

namespace {

// Bodies that the record marks as default take their pictures from here, and so does a head
// without a readable picture of its own.
constexpr std::string_view default_folder = "custom/zorv";

// Set when a fighter's looks came with the match, so that no item.dat must replace them.
bool looks_came_with_match = false;

// Ghosts are stored after the fighters, from index num_players on, so they do not pass.
bool is_fighter(int player) {
    return is_index(player, world.num_players);
}

// Fills a slot from its file when the record asks for one, and empties it otherwise.
template <typename Load>
void wear_when_asked(bool asked, texture& slot, Load load) {
    // The joint and floor loaders dereference the optional folder. That holds because they run
    // only when asked is true, and their conditions include that the folder exists.
    if (asked) {
        load();
    } else {
        slot.release();
    }
}

void load_joint_textures(int player, int joint, const std::optional<std::string>& folder) {
    const player_customs& looks = players[player].customs;
    player_texture_set& worn = player_textures[player];
    // A joint marked as default is left empty, unlike a body, which loads the default picture.
    wear_when_asked(folder && !looks.default_joint_bump[joint], worn.joint_bumps[joint],
                    [&] { return load_joint_bump_texture(player, joint, *folder); });
    wear_when_asked(folder && !looks.default_joint_texture[joint], worn.joints[joint],
                    [&] { return load_joint_texture(player, joint, *folder); });
}

void load_floor_textures(int player, const std::optional<std::string>& folder) {
    player_texture_set& worn = player_textures[player];
    wear_when_asked(folder.has_value(), worn.dq,
                    [&] { return load_player_dq_texture(player, *folder, "dq"); });
    wear_when_asked(folder && !players[player].customs.default_ground_texture, worn.ground,
                    [&] { return load_player_ground_texture(player, *folder, "ground"); });
}

void load_badge(int player) {
    player_customs& looks = players[player].customs;
    player_texture_set& worn = player_textures[player];
    const auto [left, right] = looks.split_colors;
    // A split badge needs both colours; with just one of them set the slot is emptied.
    if (left != color_none && right != color_none) {
        set_player_split_colors(player, color_get_rgb(left), color_get_rgb(right));
    } else {
        worn.split.release();
    }
    // Cleared first, because the loader below does not run for a fighter without a folder, and the
    // flag would keep its old value.
    looks.has_icon = false;
    wear_when_asked(picture_folder(player).has_value(), worn.icon, [&] {
        return looks.has_icon = load_player_icon(player, players[player].folder_name, "custom");
    });
}

// The pictures of the fighter's record on its body, its badge and the floor, and nothing else. A file
// that cannot be read leaves the picture that the slot took from that same file before.
void put_on_pictures(int player) {
    load_player_body_textures(player);
    load_badge(player);
    load_floor_textures(player, picture_folder(player));
}

// Puts on what the fighter's record says.
void dress(int player) {
    const player_customs& looks = players[player].customs;
    // Each ghost sits num_players places after its fighter: with 2 fighters, the ghost of fighter
    // 1 is at index 3. It takes over just these two colours.
    player_customs& ghost = players[world.num_players + player].customs;
    ghost.ghost_color = looks.ghost_color;
    ghost.timer_color = looks.timer_color;
    put_on_pictures(player);
    trails_configure(player);
    flames_load_texture(player);
}

// False as well before the trails are created, when get_trail gives null for each limb.
bool has_running_trail(int player) {
    for (int limb = 0; limb < limb_count; ++limb) {
        const Trail* trail = get_trail(player, limb);
        if (trail != nullptr && trail->enabled()) {
            return true;
        }
    }
    return false;
}

// Running trails and flames go on as they are; those that a video reset took away come back.
void bring_back_effects(int player) {
    // One running limb is enough to leave all of them alone, since trails_configure works on the
    // whole fighter and would release pictures in use.
    if (!has_running_trail(player)) {
        trails_configure(player);
    }
    if (!flames_have_texture(player)) {
        flames_load_texture(player);
    }
}

} // namespace

std::optional<std::string> picture_folder(int player) {
    return custom_folder(players[player].folder_name);
}

void set_player_body(int player, int part) {
    if (!has_player_textures(player) || !is_index(part, body_count)) {
        return;
    }
    const player_customs& looks = players[player].customs;
    const std::optional<std::string> folder = picture_folder(player);
    player_texture_set& worn = player_textures[player];
    // The bump map is settled on its own, so a body can have a default bump map under a picture
    // from the fighter's folder, or the reverse.
    if (looks.default_body_bump[part]) {
        load_body_bump_texture(player, part, default_folder);
    } else if (folder) {
        load_body_bump_texture(player, part, *folder);
    } else {
        worn.body_bumps[part].release();
    }
    if (looks.default_body_texture[part]) {
        load_body_texture(player, part, default_folder);
    } else if (!folder) {
        worn.bodies[part].release();
    } else if (load_body_texture(player, part, *folder)) {
        return;
    }
    // Reached with the default picture, no folder or a failed load. A head then gets the default
    // face, while another part may be left with a gradient alone.
    if (part == body_head && !load_body_texture(player, part, default_folder)) {
        print_error("set_player_body - corrupt default %s texture\n", default_player_names[player]);
    }
    const int first = looks.gradient_colors1[part];
    const int second = looks.gradient_colors2[part];
    // One colour that is set is enough for a gradient.
    if (wears_gradient(part) && (first != color_none || second != color_none)) {
        set_body_gradient(player, part, color_get_rgb(first), color_get_rgb(second));
    }
}

void load_player_body_textures(int player) {
    // The joints need this check too, as load_joint_textures indexes the texture sets without one
    // of its own.
    if (!has_player_textures(player)) {
        return;
    }
    for (int part = 0; part < body_count; ++part) {
        set_player_body(player, part);
    }
    const std::optional<std::string> folder = picture_folder(player);
    for (int joint = 0; joint < joint_count; ++joint) {
        load_joint_textures(player, joint, folder);
    }
}

void load_player_customs(int player) {
    if (!is_fighter(player)) {
        return;
    }
    // Emptied first, so that a fighter without an item file gets a blank record and not the looks
    // of whoever had the slot before.
    players[player].customs = {};
    if (const std::optional<std::string> path = item_file(players[player].folder_name)) {
        load_customs(*path, players[player].customs);
    }
    // Runs even when no file was found, which clears the slots that the previous looks had filled.
    dress(player);
}

void load_player_slot(int slot, std::string_view name) {
    if (is_fighter(slot)) {
        players[slot].color = team_color(slot);
        // The name comes before the customs, which are looked up by the fighter's folder.
        set_player_name(slot, name);
        load_player_customs(slot);
    }
}

void load_all_customs() {
    for (int slot = 0; slot < world.num_players; ++slot) {
        load_player_slot(slot, players[slot].name);
    }
}

void reload_all_customs() {
    if (!is_multiplayer()) {
        if (!looks_came_with_match) {
            load_all_customs();
            return;
        }
        // The records in memory are the ones to show here; load_all_customs would empty them and
        // read the folders instead.
        for (int slot = 0; slot < world.num_players; ++slot) {
            dress(slot);
        }
        return;
    }
    // Comes before the check on the bouts, so lost trails and flames return even while entries are
    // still on their way.
    for (int slot = 0; slot < world.num_players; ++slot) {
        bring_back_effects(slot);
    }
    // The pictures of a fighter whose entry has not come yet would be those of whoever had the slot before.
    if (!bouts_complete()) {
        return;
    }
    for (int slot = 0; slot < world.num_players; ++slot) {
        put_on_pictures(slot);
    }
}

void apply_pending_customs(customs_source source) {
    looks_came_with_match = false;
    for (int slot = 0; slot < world.num_players; ++slot) {
        // A fighter without a pending record falls back to its folder, whatever the source. In a
        // replay where only slot 1 has a record, slot 0 reads its files and slot 1 does not.
        if (source == customs_source::folders || !pending_customs_get(slot)->present) {
            load_player_customs(slot);
            continue;
        }
        pending_customs_apply(slot, players[slot].customs);
        // One such fighter sets this for the whole match, so a later reload outside multiplayer
        // dresses all of them from memory.
        looks_came_with_match = true;
        // A replay skips this and leaves the fighters' folders as they were.
        if (source == customs_source::server) {
            save_player_items(slot);
        }
        dress(slot);
    }
    // Cleared after the last slot, so the next match cannot pick up these records.
    pending_customs_clear();
}

void load_user_textures(std::string_view name) {
    const std::optional<std::string> folder = custom_folder(name);
    // When the name gives no folder, the standard picture is loaded throughout.
    for (auto& [file, picture] : named_textures) {
        picture.release();
        // An own file that does not read leaves its picture empty rather than taking the shipped one.
        if (folder && file_exists(texture_file(*folder, file))) {
            picture.load(*folder, file);
        } else {
            picture.load(named_texture_folder, file);
        }
    }
}

void load_own_textures() {
    load_user_textures(get_account_name_without_clan());
}

} // namespace zv
