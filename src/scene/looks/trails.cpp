/*
 * Keeps a ribbon and its picture for each limb of each possible fighter, in one block that lives
 * from init_trails to destroy_trails. Configuring picks what a ribbon looks like, updating feeds
 * it the positions of two bodies and ages it, and drawing shows what the last aging gathered. The
 * loops over the match do nothing while the block does not exist.
 */
#include "scene/looks/trails.h"

#include "base/checks.h"
#include "base/colors.h"
#include "game/physics/bodies.h"
#include "game/state/world_state.h"
#include "render/textures/texture.h"
#include "scene/looks/player_looks.h"

#include <memory>

namespace zv {

namespace {

// The picture of a limb's ribbon, and the bodies at its two edges.
struct limb_body_pair {
    std::string_view picture;
    int head;
    int tail;
};

// Indexed by limb, in step with the trails and with the trail settings in a fighter's record.
constexpr std::array<limb_body_pair, limb_count> limb_body_pairs{{
    {"trail_l_arm", body_l_hand, body_l_triceps},
    {"trail_r_arm", body_r_hand, body_r_triceps},
    {"trail_l_leg", body_l_foot, body_l_leg},
    {"trail_r_leg", body_r_foot, body_r_leg},
}};

constexpr rgba white{1, 1, 1, 1};

// The trail keeps a pointer to the picture beside it, so the two must stay at the same address
// while the trail is on.
struct limb_trail {
    Trail trail;
    texture picture;
};

using trail_set = std::array<std::array<limb_trail, limb_count>, max_fighters>;

std::unique_ptr<trail_set> trails;

// Calls action(trail, fighter, limb) for each limb of the match.
template <typename Action>
void for_each_trail(Action action) {
    for (int slot = 0; trails && slot < world.num_players; ++slot) {
        for (int limb = 0; limb < limb_count; ++limb) {
            action((*trails)[slot][limb].trail, players[slot], limb_body_pairs[limb]);
        }
    }
}

} // namespace

void init_trails() {
    trails = std::make_unique<trail_set>();
}

void destroy_trails() {
    trails.reset();
}

// The pointer is good until destroy_trails. The player is checked against max_fighters, so a slot
// outside the present match also has a trail.
Trail* get_trail(int player, int limb) {
    const bool exists = trails && is_index(player, max_fighters) && is_index(limb, limb_count);
    return exists ? &(*trails)[player][limb].trail : nullptr;
}

void trails_reset() {
    for_each_trail([](Trail& trail, const player&, const limb_body_pair&) { trail.reset(); });
}

void trails_configure(int player) {
    if (!trails) {
        return;
    }
    const player_customs& looks = players[player].customs;
    const std::optional<std::string> folder = picture_folder(player);
    for (int limb = 0; limb < limb_count; ++limb) {
        auto& [trail, picture] = (*trails)[player][limb];
        picture.release();
        // The fighter's own picture comes first, then a plain colour, which also serves when the
        // picture fails to load, and otherwise the ribbon goes off.
        if (folder && !looks.default_trail_texture[limb] &&
            picture.load(*folder, limb_body_pairs[limb].picture)) {
            trail.enable({white, white}, &picture);
        } else if (looks.trail_colors[limb] != color_none) {
            trail.enable(plain_trail_colors(color_get_rgb(looks.trail_colors[limb])), nullptr);
        } else {
            trail.turnOff();
        }
    }
}

void trails_update() {
    for_each_trail([](Trail& trail, const player& fighter, const limb_body_pair& limb) {
        trail.addPoint(to_vec3(body_position(fighter.bodies[limb.head])),
                       to_vec3(body_position(fighter.bodies[limb.tail])));
        // Aging follows the new point because it gathers the quads for drawing. A quad added with
        // a life of 50 is thus first drawn with 49 frames left.
        trail.age(1);
    });
}

void trails_draw() {
    for_each_trail([](const Trail& trail, const player&, const limb_body_pair&) { trail.draw(); });
}

} // namespace zv
