#pragma once

#include "game/customs/custom_lines.h"
#include "game/customs/player_customs.h"

#include <string_view>

namespace zv {

// The looks that a server or a replay gave for a fighter of the coming match; null unless the
// player is 0 or 1.
player_customs* pending_customs_get(int player);

// Runs a line reader on a fighter's pending looks; a bad player number is ignored.
void pending_customs_read(int player, custom_reader reader, std::string_view text);

// Copies a fighter's pending looks into a record.
void pending_customs_apply(int player, player_customs& customs);

// Empties both pending records.
void pending_customs_clear();

// Empties the pending records and the looks of every player.
void customs_reset_all();

// Writes a player's looks to the item.dat of the player's folder.
bool save_player_items(int player);

} // namespace zv
