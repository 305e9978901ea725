// Dressing the fighters and the interface from the folders under custom/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The folder of a fighter's pictures; nothing when its name is not safe in a path.
std::optional<std::string> picture_folder(int player);

// Loads the texture and the bump map of one body of a fighter.
void set_player_body(int player, int part);

// Loads the textures of all of a fighter's bodies and joints.
void load_player_body_textures(int player);

// Dresses a fighter from its folder: item.dat, textures, trails and flames.
void load_player_customs(int player);

// Gives a slot its team colour and a name, and dresses it from that name's folder.
void load_player_slot(int slot, std::string_view name);

// load_player_slot for every fighter of the match, under its present name.
void load_all_customs();

// Dresses the fighters again after a video reset or a download.
void reload_all_customs();

// Where the looks of a match come from.
enum class customs_source {
    folders, // each fighter's own folder
    server,  // the pending records, which are also saved to the folders
    replay,  // the pending records, for this replay only
};

// Dresses the fighters of a match that starts, and clears the pending records.
void apply_pending_customs(customs_source source);

// Loads the interface textures from custom/<name>, and the standard one where that has none.
void load_user_textures(std::string_view name);

// load_user_textures for the user's account.
void load_own_textures();

} // namespace zv
