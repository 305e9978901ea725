/*
 * Draws the players' heads and badges as small inset views of solid shapes, and their texts and
 * icons in the flat layer. The two layers pass nothing to each other: both work out the places
 * from the fighter's customs and the same has_head() and has_badge() tests, so a change to the
 * order or to a tile's size must be made for both. The inset views are drawn between
 * begin_inset_projection() and end_inset_projection(), with the shaders switched off meanwhile.
 */
#include "scene/hud/portraits.h"

#include "base/colors.h"
#include "base/options.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "render/draw_color.h"
#include "render/gl_objects.h"
#include "render/shaded/renderer.h"
#include "render/textures/named_textures.h"
#include "render/textures/player_textures.h"
#include "render/view.h"
#include "scene/hud/hud.h"
#include "scene/hud/hud_text.h"
#include "scene/hud/scoreboard.h"
#include "scene/text/fonts.h"
#include "scene/world/fighters.h"

#include <ode/ode.h>

#include <cmath>
#include <utility>

namespace zv {

namespace {

constexpr float tile_size = 32;

bool has_head(const player& fighter) {
    return !hud_hidden && fighter.customs.portrait != 0;
}

// Both colours must be set; a single one gives no badge.
bool has_badge(const player& fighter) {
    return fighter.customs.split_colors[0] != color_none && fighter.customs.split_colors[1] != color_none;
}

// The result is 0 to 2, and it is also the badge's own tile number, since tiles count from 0 at
// the window's edge.
int tiles_before_badge(const player& fighter) {
    return (has_head(fighter) ? 1 : 0) + (fighter.customs.has_icon ? 1 : 0);
}

// Tiles count inwards from the fighter's own edge. In a window 800 wide, tile 1 starts at x = 32
// on the left and at 800 - 32 - 32 = 736 on the right.
void begin_tile(const player& fighter, int tile) {
    constexpr float bottom = 142;
    const float from_edge = tile_size * static_cast<float>(tile);
    const float left = hud_side(fighter.slot) == text_side::left
                           ? from_edge
                           : static_cast<float>(window_width()) - from_edge - tile_size;
    begin_inset_view({left, bottom, tile_size, tile_size}, {0, 0, 0});
}

// The two sides move as each other's mirror image.
double mirror(const player& fighter) {
    return fighter.slot == 0 ? 1 : -1;
}

// The angles are in radians, as ODE takes them.
physics_pose turned_by(double phi, double theta, double psi) {
    physics_pose pose;
    dRFromEulerAngles(pose.rotation.data(), phi, theta, psi);
    return pose;
}

// The floor quad is stood up behind the head, a little lower and larger.
void draw_head_shadow() {
    constexpr float drop = 0.25f;
    constexpr float size = 1.4f;
    constexpr float upright = 270;
    // The scope confines the changes to the shadow. GL applies them to the quad in reverse order:
    // it is first turned upright, then enlarged in x and z, the plane in which it now stands, and
    // last moved down.
    const matrix_scope model_view;
    glTranslatef(0, 0, -drop);
    glScalef(size, 1, size);
    glRotatef(upright, 1, 0, 0);
    set_draw_color(1, 1, 1, 0);
    draw_named_texture_floor(texture_avatar_shadow, {1, 0, 0}, floor_blend::multiply);
}

// The head nods and tilts slowly, and now and then looks around.
void draw_avatar_head(const player& fighter) {
    const double time = game.frame_tick;
    const double nod = 0.13 * std::sin(0.0003 * time);
    const double tilt = 0.05 * std::cos(0.0002 * time);
    // The inner sine stays within -1 and 1, so the outer one peaks at sin(1), about 0.84, and the
    // head turns by at most 0.405 * 0.84 = 0.34 radians. One cycle takes 20000 ticks, which are
    // milliseconds.
    const double glance = 0.75 * 0.54 * std::sin(std::sin(0.0001 * pi * time));
    const texture& face = player_textures[fighter.slot].bodies[body_head];

    begin_tile(fighter, 0);
    // The shadow multiplies what is already drawn, so it comes before the head and darkens only
    // the background.
    draw_head_shadow();
    set_color_vec(reddened_body_color(fighter, body_head));
    // Without a loaded face texture the head is still drawn, in its body colour alone.
    draw_prim_sphere_d(turned_by(nod, tilt * mirror(fighter), glance * mirror(fighter)), 1,
                       face.isLoaded() ? draw_kind::textured : draw_kind::plain, {&face});
}

void draw_avatar_badge(const player& fighter) {
    constexpr double lying = 1.57;
    constexpr double length = 0.5;
    // Only the sway of 0.1 radians is mirrored; the quarter turn that lays the capsule down is the
    // same on both sides.
    const double sway = 0.1 * std::sin(0.001 * game.frame_tick);
    begin_tile(fighter, tiles_before_badge(fighter));
    set_color_id(color_white);
    draw_prim_capsule_d(turned_by(0, lying + sway * mirror(fighter), 0), length, 1, draw_kind::textured,
                        {&player_textures[fighter.slot].split});
}

void draw_avatar_heads() {
    for (const player& fighter : fighters()) {
        if (has_head(fighter)) {
            draw_avatar_head(fighter);
        }
    }
}

void draw_avatar_badges() {
    for (const player& fighter : fighters()) {
        if (has_badge(fighter)) {
            draw_avatar_badge(fighter);
        }
    }
}

} // namespace

void draw_portraits() {
    if (!option_on(opt::avatar) || !in_network_game()) {
        return;
    }
    // The shaded frame is finished; these shapes have to be drawn at once.
    const bool was_shaded = std::exchange(shaders_active, false);
    begin_inset_projection();
    draw_avatar_heads();
    draw_avatar_badges();
    end_inset_projection();
    // Puts back the former value, not simply true, because the shaders may have been off before.
    shaders_active = was_shaded;
}

void hud_draw_portrait_labels() {
    constexpr float margin = 8;
    constexpr float y = 116;
    if (!bouts_complete()) {
        return;
    }
    for (const player& fighter : fighters()) {
        // The text starts after the last tile in use. A head and a badge without an icon make two
        // tiles, so it stands 8 + 2 * 32 = 72 pixels from the edge.
        const int tiles = tiles_before_badge(fighter) + (has_badge(fighter) ? 1 : 0);
        set_color_id(hud_text_colors().text);
        text_draw_aligned(font_small, hud_side(fighter.slot), margin + tile_size * static_cast<float>(tiles),
                          y, fighter.customs.text);
    }
}

void hud_draw_portrait_icons() {
    constexpr float y = 115;
    constexpr float scale = 0.2f;
    constexpr int icon_room = 30;
    constexpr int left_margin = 5;
    for (const player& fighter : fighters()) {
        if (fighter.customs.has_icon) {
            // Icons keep a spacing of their own, 30 pixels for a head. On the left x is 5, or 35
            // beside a head; in a window 800 wide it is 770 or 740 on the right.
            const int past_head = has_head(fighter) ? icon_room : 0;
            const int x = hud_side(fighter.slot) == text_side::left ? left_margin + past_head
                                                                    : window_width() - icon_room - past_head;
            player_textures[fighter.slot].icon.drawScreen(static_cast<float>(x), y, scale, scale);
        }
    }
}

} // namespace zv
