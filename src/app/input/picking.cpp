#include "app/input/picking.h"

#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/input/input_state.h"
#include "app/input/joint_input.h"
#include "app/screens/screen_state.h"
#include "app/sound/sound.h"
#include "base/options.h"
#include "game/fighter/grips.h"
#include "game/match/ghosts.h"
#include "game/physics/geoms.h"
#include "game/state/world_state.h"

#include <span>

namespace zv {

namespace {

pick_target last_pick = pick_target::nothing;

// The nearest of the geoms that were held against the picking ray.
class nearest_hit {
public:
    void offer(dGeomID geom) {
        const std::optional<double> distance_sq = pick_ray_dist2(geom);
        if (distance_sq && *distance_sq > 0 && (!info_ || *distance_sq < distance_sq_)) {
            info_ = &info_of(geom);
            distance_sq_ = *distance_sq;
        }
    }

    void offer(std::span<const dGeomID> geoms) {
        for (const dGeomID geom : geoms) {
            offer(geom);
        }
    }

    bool found() const { return info_ != nullptr; }
    int player() const { return info_->player; }
    int joint() const { return found() && info_->kind == geom_kind::joint ? info_->joint : no_joint; }
    int body() const { return found() && info_->kind == geom_kind::body ? info_->body : no_body; }

private:
    const geom_info* info_ = nullptr;
    double distance_sq_ = 0;
};

bool spectating() {
    return is_multiplayer() && game.own_slot == no_player;
}

bool may_grip() {
    return !current_rules.has_flag(rule_flag_no_grip);
}

bool is_clickable(const player& who) {
    if (!option_on(who.slot == 0 ? opt::zorv : opt::uke)) {
        return false;
    }
    return game.own_slot == no_player ||
           (!who.disqualified && (!is_multiplayer() || who.slot == game.own_slot));
}

void offer_hands(nearest_hit& hit, const player& who) {
    if (may_grip()) {
        hit.offer(who.body_geoms[body_l_hand]);
        hit.offer(who.body_geoms[body_r_hand]);
    }
}

// Joints go before bodies, which they are half sunk into; only a hand can cover its wrist.
nearest_hit find_clicked_part() {
    nearest_hit hit;
    for (const player& who : fighters()) {
        if (!is_clickable(who)) {
            continue;
        }
        hit.offer(who.joint_geoms);
        if (hit.found()) {
            offer_hands(hit, who);
        } else {
            hit.offer(who.body_geoms);
        }
    }
    return hit;
}

void select_part(const nearest_hit& hit) {
    game.selected_joint = hit.joint();
    game.selected_body = hit.body();
    if (hit.joint() != no_joint) {
        last_pick = pick_target::joint;
    } else if (is_hand(hit.body()) && may_grip()) {
        last_pick = pick_target::hand;
    }
}

void click_fighter(const nearest_hit& hit, bool shift_held) {
    const int slot = hit.player();
    const bool newly_selected = slot != game.selected_player;
    select_part(hit);
    if (newly_selected) {
        // The hook may start another match, with fewer players.
        on_script.player_selected(slot);
        if (slot == player_pick_disabled || slot >= world.num_players) {
            game.selected_joint = no_joint;
            game.selected_body = no_body;
            return;
        }
        set_selected_player(slot);
    } else if (last_pick == pick_target::hand && can_change_player()) {
        player_toggle_grip(slot, game.selected_body);
    }
    drag_joint_by_mouse_mode(shift_held);
}

void click(bool shift_held) {
    if (const player* own = get_player(game.own_slot); is_multiplayer() && own && own->turn_sent) {
        return;
    }
    const nearest_hit hit = find_clicked_part();
    if (!hit.found()) {
        if (!is_multiplayer() && option_on(opt::backgroundclick)) {
            game.selected_player = no_player;
            game.selected_joint = no_joint;
        }
        return;
    }
    on_gui.hide_chat_field();
    return_to_game_view();
    if (spectating()) {
        ghost_cycle(hit.player());
    } else if (is_replaying()) {
        select_player_quiet(hit.player());
    } else {
        click_fighter(hit, shift_held);
    }
}

void hover() {
    const player* who = get_player(game.selected_player);
    const player* own = get_player(game.own_slot);
    if (!who || world.game_over || (is_multiplayer() && (!own || own->ready))) {
        return;
    }
    nearest_hit hit;
    hit.offer(who->joint_geoms);
    offer_hands(hit, *who);
    select_part(hit);
}

void leave_chat_bar() {
    if (in_game_view()) {
        on_gui.hide_chat_field();
        return_to_game_view();
    }
}

void announce_selection(int previous_joint, int previous_body) {
    if (game.selected_body != previous_body) {
        on_script.body_selected(game.selected_player, game.selected_body);
        leave_chat_bar();
    }
    if (game.selected_joint != previous_joint) {
        if (option_on(opt::jointsound) && can_change_joint()) {
            play_sound({.channel = channel_cues, .what = sample::menu_click});
        }
        on_script.joint_selected(game.selected_player, game.selected_joint);
        leave_chat_bar();
    }
}

} // namespace

void pick_joint(pick_action action, const mouse_ray& ray) {
    if (is_multiplayer() && (is_replaying() || !bouts_complete() || world.game_over)) {
        return;
    }
    if (!aim_pick_ray(ray.near_point, ray.far_point)) {
        return;
    }
    last_pick = pick_target::nothing;
    const int previous_joint = game.selected_joint;
    const int previous_body = game.selected_body;
    if (action == pick_action::hover) {
        hover();
    } else {
        click(action == pick_action::shift_click);
    }
    announce_selection(previous_joint, previous_body);
}

pick_target pick_kind() {
    return last_pick;
}

} // namespace zv
