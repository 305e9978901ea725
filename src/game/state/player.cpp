/*
 * Looks up player slots and sets their names, colours and emotes. Ghosts share the tables of the
 * fighter they stand for, so changing what template_of returns changes both.
 */
#include "game/state/player.h"

#include "base/checks.h"
#include "base/colors.h"
#include "base/text/strings.h"
#include "game/state/world_state.h"

namespace zv {

player* get_player(int slot) {
    return is_index(slot, player_count) ? &players[slot] : nullptr;
}

int fighter_of(const player& who) {
    // With two fighters, the ghost in slot 3 stands for fighter 3 - 2 = 1.
    return who.is_ghost ? who.slot - world.num_players : who.slot;
}

fighter_template& template_of(const player& who) {
    return active_mod_world.fighters[fighter_of(who)];
}

int team_color(int team) {
    constexpr std::array<int, max_players> team_colors{color_dark_red, color_dark_blue, color_green,
                                                       color_purple};
    // A team outside 0 to 3 gets the first colour.
    return team_colors[is_index_of(team, team_colors) ? team : 0];
}

bool set_player_name(int slot, std::string_view name) {
    // Both names are compared in their stored form.
    if (!is_index_of(slot, players) || players[slot].name == name_string(name)) {
        return false;
    }
    player& who = players[slot];
    who.name = name_string(name);
    who.folder_name = split_clan_name_lower(who.name).name;
    return true;
}

void reset_player_names() {
    // Slot 0 keeps its name, and so do the ghosts' slots.
    for (int slot = 1; slot < world.num_players; ++slot) {
        set_player_name(slot, default_player_names[slot]);
    }
}

void set_player_emote(int slot, std::string_view text, int seconds) {
    if (player* who = get_player(slot)) {
        // The whole record is replaced, so a new emote cuts short the one before.
        who->emote = {.text = text,
                      .duration = seconds * ms_per_second,
                      .expiry = tick_after(seconds),
                      .frame = world.match_frame,
                      .color = who->color,
                      .changed = true};
    }
}

} // namespace zv
