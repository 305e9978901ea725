/*
 * Draws the match in four separate passes that read the fighters, the objects and the world state
 * and change none of them. Each pass picks a colour and then hands shapes to the drawing helpers,
 * so a colour must be set before the shapes it is meant for. The small predicates at the top
 * decide who is solid, who is faint and whose joint states may be seen, and the passes share them
 * so that a fighter and its shadow agree.
 */
#include "scene/world/passes.h"

#include "base/colors.h"
#include "game/match/ghosts.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/fixed/blood_sprites.h"
#include "scene/hud/hud_text.h"
#include "scene/world/fighters.h"

namespace zv {

namespace {

// A replay does not count as live, even while the game is in multiplayer.
bool is_live_network_game() {
    return is_multiplayer() && !is_replaying();
}

// In a live network game the slots from game.num_bouts upwards are empty: with num_bouts at 1,
// slot 0 is seated and slot 1 is not. Everywhere else each fighter counts as seated.
bool is_seated(const player& fighter) {
    return !is_live_network_game() || fighter.slot < game.num_bouts;
}

// A player who fights in a room must not see what the opponent is about to do.
bool shows_joint_states(const player& fighter) {
    // Once the bouts are complete, someone without a fighter of their own sees the states of all,
    // and a fighter sees only their own. In every other case the replay check below decides.
    if (is_live_network_game() && bouts_complete()) {
        const int own_player = find_own_player();
        return own_player == no_player || own_player == fighter.slot;
    }
    return !is_replaying();
}

void draw_fighter(const player& fighter, float alpha) {
    draw_bodies(fighter, alpha);
    if (shows_joint_states(fighter)) {
        draw_joints_full(fighter, alpha);
    } else {
        draw_joints_plain(fighter, alpha);
    }
}

void draw_env_objects(draw_kind kind) {
    for (int number = 0; number < max_env_objects; ++number) {
        const EnvObject* object = get_env_obj(number);
        if (object != nullptr && object->record().visible != 0) {
            set_color_rgba(object->record().color);
            draw_geom(object->geom(), kind);
        }
    }
}

void draw_env_ghosts(float alpha) {
    for (int number = 0; number < max_env_objects; ++number) {
        const EnvObject* object = get_ghost_env_obj(number);
        // Only objects that can move get a ghost, since the ghost of a fixed one would lie exactly
        // on the object.
        if (object != nullptr && object->record().visible != 0 && object->record().moves()) {
            const rgba color = object->record().color;
            set_color_vec(color.rgb(), color.a * alpha);
            draw_geom(object->geom(), draw_kind::plain);
        }
    }
}

// With the fade flag the ghost starts at 0.5 and thins out as the preview advances: a fraction of
// 0.5 gives 0.25. Without the flag it stays at 0.3.
float ghost_alpha() {
    constexpr float steady_alpha = 0.3f;
    constexpr float fading_alpha = 0.5f;
    if ((ghost_mode_table[world.ghost_mode_row].flags & ghost_flag_fade) == 0) {
        return steady_alpha;
    }
    return fading_alpha * (1 - fraction(world.ghost_frame, world.ghost_length));
}

void draw_seated_fighters_and_objects() {
    // The batch lasts until this function returns, so the faint fighters that draw_players adds
    // afterwards fall outside it.
    const solid_batch batch;
    for (const player& fighter : fighters()) {
        if (is_shown(fighter) && is_seated(fighter)) {
            draw_fighter(fighter, 1);
        }
    }
    draw_env_objects(draw_kind::plain);
}

} // namespace

void draw_shadows() {
    const solid_batch batch;
    set_color_id(hud_text_colors().text);
    for (const player& fighter : fighters()) {
        // A fighter in an empty seat casts no shadow, although draw_players still draws it
        // faintly.
        if (is_shown(fighter) && is_seated(fighter)) {
            draw_body_shadows(fighter);
            draw_joints_flat(fighter, draw_kind::shadow);
        }
    }
    draw_env_objects(draw_kind::shadow);
}

// What may be translucent comes last, so that the rest shows through it.
void draw_players() {
    constexpr float empty_seat_alpha = 0.15f;
    draw_seated_fighters_and_objects();
    for (const player& fighter : fighters()) {
        if (is_shown(fighter) && !is_seated(fighter)) {
            draw_fighter(fighter, empty_seat_alpha);
        }
    }
}

void draw_ghosts() {
    const float alpha = ghost_alpha();
    for (const player& fighter : fighters()) {
        // The preview test belongs to the fighters alone. The objects' ghosts after the loop are
        // drawn without it.
        if (is_previewing() && is_shown(fighter) &&
            (world.ghost_mode == ghost_view::all || game.selected_player == fighter.slot)) {
            set_color_id_or(fighter.customs.ghost_color, fighter.color, alpha);
            draw_bodies_flat(ghosts()[fighter.slot], draw_kind::plain);
            draw_joints_flat(ghosts()[fighter.slot], draw_kind::plain);
        }
    }
    draw_env_ghosts(alpha);
}

void blood_draw() {
    begin_blood_drops();
    bind_blood_sprite();
    for (const blood_drop& drop : blood_drops) {
        // A drop with no life left is an unused entry and is skipped, not a sign that the list
        // ends here.
        if (drop.life != 0) {
            set_color_vec(blood_drop_color(drop));
            draw_blood_drop(blood_drop_position(drop), body_linear_vel(drop.body), drop.size);
        }
    }
    end_blood_sprites();
}

} // namespace zv
