/*
 * Keeps looks that arrive ahead of a match apart from the records that the players wear. Lines are
 * read into a pending record, and pending_customs_apply later copies it whole over the target, old
 * values included. The pending record stays filled until it is cleared.
 */
#include "game/customs/pending_customs.h"

#include "base/checks.h"
#include "base/files.h"
#include "game/customs/customs_file.h"
#include "game/state/player.h"

namespace zv {

namespace {

std::array<player_customs, max_fighters> pending_customs;

} // namespace

player_customs* pending_customs_get(int player) {
    return is_index_of(player, pending_customs) ? &pending_customs[player] : nullptr;
}

void pending_customs_read(int player, custom_reader reader, std::string_view text) {
    if (player_customs* pending = pending_customs_get(player)) {
        reader(text, *pending);
    }
}

void pending_customs_apply(int player, player_customs& customs) {
    if (const player_customs* pending = pending_customs_get(player)) {
        customs = *pending;
    }
}

void pending_customs_clear() {
    pending_customs = {};
}

void customs_reset_all() {
    pending_customs_clear();
    for (player& each : players) {
        each.customs = {};
    }
}

// The player must be a valid index of players. A folder name that gives no path ends here with
// nothing written.
bool save_player_items(int player) {
    const std::optional<std::string> path = item_file(players[player].folder_name);
    if (!path) {
        return false;
    }
    ensure_parent_dirs(*path);
    return save_customs(*path, players[player].customs);
}

} // namespace zv
