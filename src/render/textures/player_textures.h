// The textures that the two fighters wear.
#pragma once

#include "base/vector.h"
#include "game/state/anatomy.h"
#include "render/textures/texture.h"

#include <array>
#include <string_view>

namespace zv {

struct player_texture_set {
    std::array<texture, 8> head_frames;
    std::array<texture, body_count> bodies;
    std::array<texture, body_count> body_bumps;
    std::array<texture, joint_count> joints;
    std::array<texture, joint_count> joint_bumps;
    // The two-colour badge and the icon of the HUD.
    texture split;
    texture icon;
    // The disqualification ring and the floor decal.
    texture dq;
    texture ground;
};

inline std::array<player_texture_set, max_fighters> player_textures;

// The slots take pictures only between these two calls, and start empty.
void create_player_textures();
void destroy_player_textures();

// Whether this player's slots take pictures now.
bool has_player_textures(int player);

// Each of these fills one slot, reading its file again, and tells whether the slot now wears that file.
// A file that cannot be read empties the slot, unless the slot holds that same file already and keeps it.
bool load_body_texture(int player, int body, std::string_view folder);
bool load_body_bump_texture(int player, int body, std::string_view folder);
bool load_joint_texture(int player, int joint, std::string_view folder);
bool load_joint_bump_texture(int player, int joint, std::string_view folder);
bool load_player_dq_texture(int player, std::string_view folder, std::string_view name);
bool load_player_ground_texture(int player, std::string_view folder, std::string_view name);
// Reads "<folder>/<player_name>/icon.tga".
bool load_player_icon(int player, std::string_view player_name, std::string_view folder);
// The gradient follows the shape that the body has in the active mod.
bool set_body_gradient(int player, int body, vec3 first, vec3 second);
bool set_player_split_colors(int player, vec3 first, vec3 second);

} // namespace zv
